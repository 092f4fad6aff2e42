#pragma once

#include <QString>
#include <exception>
#include <stdexcept>

namespace a320 {

/// A broken invariant. Its text names the class and the operation, then the detail.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& text) : std::runtime_error(text.toStdString()) {}
};

/// Writes one line to the developer log, standard error. The trainee never sees it.
void developerLog(const QString& line);

/// Runs a handler. An error ends that handler and is logged; the caller carries on.
template <typename Handler>
void runHandler(Handler&& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        developerLog(QString::fromUtf8(error.what()));
    }
}

} // namespace a320
