/*
 * Writes each line to standard error as UTF-8 with a newline.
 */
#include "platform/log.h"

#include <cstdio>

namespace a320 {

void developerLog(const QString& line) {
    std::fprintf(stderr, "%s\n", qUtf8Printable(line));
}

} // namespace a320
