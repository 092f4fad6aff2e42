/*
 * Keeps the three UTC fields current: onCreate fills them once, then starts a repeating timer that
 * calls showTime on each tick.
 */
#include "panels/instruments/clock_panel.h"

#include "displays/display_manager.h"

namespace a320 {

ClockPanel::ClockPanel(PanelContext& context)
    : Panel(context), timer_(1, Timer::Repeating, [this] { showTime(); }) {
    drawClockPanel(*this);
}

void ClockPanel::onCreate() {
    Panel::onCreate();
    // Without this the drawn 12:00 00 would stand until the first tick.
    showTime();
    timer_.restart();
}

void ClockPanel::showTime() {
    // One reading feeds all three fields, so they cannot disagree when a minute turns over.
    const DisplayManager::Time time = DisplayManager::showGMTTime();
    child<TextField>("CLOCK_HOURS").setText(time.hrs);
    child<TextField>("CLOCK_MINUTES").setText(time.min);
    child<TextField>("CLOCK_SECONDS").setText(time.sec);
}

} // namespace a320
