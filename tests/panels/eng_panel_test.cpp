/*
 * Builds the ENG panel for each aircraft variant in one table and checks that the N1 mode parts
 * exist for EISI alone, and that a drill naming them still plays on the variants without them.
 */
#include "support/drill_deck.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace a320 {
namespace {

const struct Variant {
    AircraftVariant variant;
    bool hasN1Mode;
} variants[] = {
    {AircraftVariant::EISI, true}, {AircraftVariant::EISII, false}, {AircraftVariant::ENH, false}};

TEST(EngPanel, HasTheN1ModeButtonsOnlyWithTheIaeEngines) {
    for (const auto& [variant, hasN1Mode] : variants) {
        SCOPED_TRACE(static_cast<int>(variant));
        Deck deck({.variant = variant});
        deck.open("ENG");
        const Panel& panel = deck.trainer().panelManager.openPanel("ENG");
        for (const char* name : {"n1_mode1", "n1_mode1_guard", "n1_mode2", "n1_mode2_guard"})
            EXPECT_EQ(panel.findChild(name) != nullptr, hasN1Mode) << name;
        const QStringList texts = deck.texts("panel:ENG");
        EXPECT_EQ(texts.contains("N1 MODE"), hasN1Mode);
        // A text that all three variants have, which shows that the list was really filled when N1
        // MODE is absent from it.
        EXPECT_TRUE(texts.contains("MAN START"));
    }
}

TEST(EngPanel, ADrillThatNamesTheN1ModeButtonsPlaysOnWhereThereAreNone) {
    const DrillText drill{.steps = R"(
        <drill step="0">
            <panel element="ENG.n1_mode1" system-set="on"/>
            <panel element="ENG.n1_mode2" user-set="on"/>
            <key action="ENG.man_start1"/>
        </drill>
        <drill step="1"/>)"};
    for (const auto& [variant, hasN1Mode] : variants) {
        SCOPED_TRACE(static_cast<int>(variant));
        DrillDeck deck(drill, {.variant = variant});
        deck.open("ENG");
        deck.move("panel:ENG/man_start1_guard");
        // Resting the pointer on the guard for this long opens it, so that the click below reaches
        // the button.
        deck.wait(1.5);
        deck.click("panel:ENG/man_start1");
        deck.wait(0.5);
        // Only man_start1 is needed to end step 0; commands for buttons that the panel lacks must
        // not hold it up.
        EXPECT_EQ(deck.step(), 1);
        EXPECT_EQ(deck.openPanel(), "ENG");
    }
}

} // namespace
} // namespace a320
