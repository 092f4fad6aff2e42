#include "stage/clip.h"
#include "support/drill_deck.h"

#include <gtest/gtest.h>

namespace a320 {
namespace {

// Restart loads the drill again while the desk stays in view. A press on Play before the first
// step is armed again would be lost, and the drill would wait at its start for ever.
TEST(FlightDesk, OffersPlayAfterRestartOnlyOnceTheDrillHasLoadedAgain) {
    DrillDeck deck({.steps = R"(<drill step="0"><key action="PLAY"/></drill><drill step="1"/>)"});
    deck.click("desk/btnPlay");
    deck.wait(0.5);
    ASSERT_EQ(deck.step(), 1);

    deck.click("desk/btnRestart");
    deck.move("desk/btnPlay");
    deck.down();
    deck.up();
    awaitDrill(deck);
    EXPECT_EQ(deck.step(), 0);
    ASSERT_TRUE(deck.find("desk/btnPlay").visible());

    deck.click("desk/btnPlay");
    deck.wait(0.5);
    EXPECT_EQ(deck.step(), 1);
}

// A gauge that a drill set moving would otherwise go on moving after the reset, away from the
// picture that the drill starts from.
TEST(FlightDesk, StopsTheGaugesThatTheDrillSetMovingAtRestart) {
    DrillDeck deck({.steps = R"(<drill step="0"><key action="PLAY"/></drill><drill step="1"/>)",
                    .graphics = R"(<graphics step="0"/><graphics step="1"><screen name="EWD">
                        <element name="eng1_egt_gauge" property="pointerPosition" value="900"
                                 time="20"/></screen></graphics>)"});
    const auto egt = [&] { return deck.texts("display:EWD/eng1_egt_gauge").join('/'); };
    const QString atRest = egt();
    deck.click("desk/btnPlay");
    deck.wait(2);
    ASSERT_NE(egt(), atRest);

    deck.click("desk/btnRestart");
    awaitDrill(deck);
    const QString afterRestart = egt();
    deck.wait(5);
    EXPECT_EQ(egt(), afterRestart);
    EXPECT_EQ(egt(), atRest);
}

/// The frames of those seconds in which the clock has anything to do. Each of them wakes the whole
/// application, so a desk that waits for the trainee must leave most frames empty.
int busyFrames(Deck& deck, int seconds) {
    const Clock& clock = Clock::instance();
    int busy = 0;
    for (int frame = 0; frame < seconds * Clock::framesPerSecond; ++frame) {
        const auto next = clock.nextBusyFrame();
        busy += next && *next <= clock.now() + Clock::ticksPerFrame;
        deck.wait(1.0 / Clock::framesPerSecond);
    }
    return busy;
}

// Play's glow and the clocks are all that change.
TEST(FlightDesk, LetsTheClockSleepWhileItWaitsForPlay) {
    Deck deck;
    awaitDrill(deck);
    ASSERT_TRUE(deck.find("desk/btnPlay").visible());
    EXPECT_LE(busyFrames(deck, 10), 10 * Clock::framesPerSecond / 6);
}

// Behind the message of a drill that could not be loaded, nothing is left to change but clocks.
TEST(FlightDesk, LetsTheClockSleepBehindTheMessageOfAFailedLoad) {
    DrillDeck deck({.steps = R"(<drill step="0"><key action="PLAY"/></drill>)",
                    .graphics = "<graphics step="});
    ASSERT_TRUE(deck.find("root/mainDrillLdr").visible());
    EXPECT_LE(busyFrames(deck, 10), 2 * 10);
}

} // namespace
} // namespace a320
