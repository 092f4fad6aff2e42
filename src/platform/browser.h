#pragma once

#include <QString>
#include <functional>

namespace a320 {

/// Opens web pages in the system browser.
class Browser {
public:
    /// Ignores all but http and https: the desktop would run other addresses as programs or files.
    void open(const QString& address) const;

    /// Sends the addresses there in place of the system browser.
    void setOpener(std::function<void(const QString&)> opener) { opener_ = std::move(opener); }

private:
    std::function<void(const QString&)> opener_;
};

} // namespace a320
