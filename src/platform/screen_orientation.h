#pragma once

#include <QObject>
#include <functional>

namespace a320 {

/// Which way up the application shows on a device that can be turned.
class ScreenOrientation : public QObject {
public:
    /// Starts as the screen is held, and follows it from then on.
    ScreenOrientation();

    Qt::ScreenOrientation orientation() const { return orientation_; }
    /// Also tells the window system, which turns its own keyboards and pop-ups to match.
    void setOrientation(Qt::ScreenOrientation orientation);
    /// The device has been turned.
    void follow(Qt::ScreenOrientation orientation);

    /// Asked before a turn is followed; false cancels it.
    std::function<bool(Qt::ScreenOrientation after)> changing;

private:
    Qt::ScreenOrientation orientation_ = Qt::LandscapeOrientation;
};

} // namespace a320
