/*
 * Writes the GMT hours and minutes into the strip once a second; the constructor refreshes once
 * itself, so the fields hold a time before onCreate() starts the timer.
 */
#include "displays/pages/bottom_display.h"

#include "displays/display_manager.h"
#include "displays/drawings/bottom_strip.h"

namespace a320 {

BottomDisplay::BottomDisplay(AircraftVariant variant)
    : clock_(1, Timer::Repeating, [this] { refresh(); }) {
    drawBottomStrip(*this, variant);
    refresh();
}

void BottomDisplay::refresh() {
    const DisplayManager::Time time = DisplayManager::showGMTTime();
    child<TextField>("CLOCK_HOURS").setText(time.hrs);
    child<TextField>("CLOCK_MINUTES").setText(time.min);
}

} // namespace a320
