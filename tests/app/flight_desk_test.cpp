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

} // namespace
} // namespace a320
