/*
 * Holds the orientation and reports it to the windows. Turns of the device pass through follow(),
 * which asks `changing` first, while setOrientation() applies a value unasked.
 */
#include "platform/screen_orientation.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace a320 {

ScreenOrientation::ScreenOrientation() {
    // Without a screen the landscape default stays.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        orientation_ = screen->orientation();
        connect(screen, &QScreen::orientationChanged, this, &ScreenOrientation::follow);
    }
}

void ScreenOrientation::setOrientation(Qt::ScreenOrientation orientation) {
    orientation_ = orientation;
    // At start-up the window is still to be made.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Reads `orientation_` only when the queued call runs, so after two quick changes both
            // calls report the later one.
            for (QWindow* window : QGuiApplication::topLevelWindows())
                window->reportContentOrientationChange(orientation_);
        },
        Qt::QueuedConnection);
}

void ScreenOrientation::follow(Qt::ScreenOrientation orientation) {
    if (!changing || changing(orientation))
        setOrientation(orientation);
}

} // namespace a320
