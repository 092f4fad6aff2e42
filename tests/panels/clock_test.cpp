/*
 * Sets the UTC clock two seconds short of the hour and reads it back from the CLOCK panel's text
 * fields, before and after a spell with the panel closed.
 */
#include "driver/deck.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace a320 {
namespace {

TEST(ClockPanel, TellsUtcAndKeepsGoingWhileClosed) {
    Deck deck;
    deck.wait(0.1);
    Clock::instance().setUtc(QDateTime({2026, 3, 7}, {6, 59, 58}, Qt::UTC));
    PanelManager& panels = deck.trainer().panelManager;
    const Panel& clock = panels.openPanel("CLOCK");
    const auto time = [&] {
        QStringList parts;
        for (const char* field : {"CLOCK_HOURS", "CLOCK_MINUTES", "CLOCK_SECONDS"})
            parts << clock.child<TextField>(field).text();
        return parts.join(':');
    };
    EXPECT_EQ(time(), "06:59:58");
    deck.wait(1.1);
    EXPECT_EQ(time(), "06:59:59");

    panels.closePanel();
    deck.wait(4);
    panels.openPanel("CLOCK");
    // The waits of 1.1 and 4 put 5.1 seconds on 06:59:58.
    EXPECT_EQ(time(), "07:00:03");
}

} // namespace
} // namespace a320
