/*
 * Checks that the decision page keeps typed keys to itself while open, and that a restart clears
 * its notes and slider.
 */
#include "support/drill_deck.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace a320 {
namespace {

TEST(DecisionPage, TakesNotesForItselfAloneUntilRestart) {
    Deck deck;
    awaitDrill(deck);
    deck.click("desk/btnPlay");
    deck.click("desk/grayTab");
    deck.wait(1);
    int keysOnStage = 0;
    // Counts the key presses that get past the text fields to the desk.
    deck.trainer().stage.on(Keyboard::Down, &deck.find("desk"), [&] { ++keysOnStage; });

    deck.click("desk/inputText1");
    deck.type("Fire out");
    deck.click("desk/inputText2");
    // Twelve line breaks overflow the second field, so it alone gets a scroll bar.
    deck.type(QString("\n").repeated(12));
    deck.click("desk/slider/point15");
    EXPECT_EQ(keysOnStage, 0);
    EXPECT_EQ(deck.texts("desk/inputText1"), QStringList{"Fire out"});
    EXPECT_FALSE(deck.find("desk/scroll1").visible());
    EXPECT_TRUE(deck.find("desk/scroll2").visible());
    EXPECT_GT(deck.find("desk/slider/knob").x(), 0);

    deck.click("desk/btnRestart");
    deck.wait(1);
    EXPECT_EQ(deck.texts("desk/inputText1"), QStringList{"Type Text Here..."});
    EXPECT_EQ(deck.find("desk/slider/knob").x(), 0);

    deck.click("desk/gray_ArrowBtn");
    deck.key("Tab");
    deck.wait(1);
    // Tab was pressed after the page closed, so the count starts afresh for the one letter.
    keysOnStage = 0;
    deck.type("A");
    EXPECT_EQ(keysOnStage, 1) << "a closed page must not take the keyboard";
}

} // namespace
} // namespace a320
