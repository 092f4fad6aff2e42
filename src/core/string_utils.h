#pragma once

#include <QString>

namespace a320::StringUtils {

/// Removes the spaces; tabs and line breaks stay.
inline QString removeWhitespace(QString text) {
    return text.remove(u' ');
}

} // namespace a320::StringUtils
