#include "support/drill_deck.h"
#include "support/printers.h"
#include "support/trainee.h"

#include <gtest/gtest.h>

namespace a320 {
namespace {

constexpr auto attention = "ATTENTION_GETTERS";

bool attentionUp(Deck& deck) {
    return deck.openPanel() == attention && deck.find("panel:ATTENTION_GETTERS").shown();
}

// The attention getters have no hotspot: while a key waits on them they stay in reach, also
// after the panel has closed itself, a step has reached into another panel, or the trainee has
// opened and closed one over them.
TEST(PanelReach, TheAttentionGettersStayInReachWhileAKeyWaitsOnThem) {
    for (const QString flightDeck : {R"(flightdeck="disable")", ""}) {
        SCOPED_TRACE(flightDeck.toStdString());
        DrillDeck deck({steps({
            R"(delay="0.2">)",
            flightDeck + R"(><panel element="ATTENTION_GETTERS" state="visible"/>
                <panel element="ATTENTION_GETTERS.master_warn" sound="CONTINUOUS_CHIME"/>
                <panel element="ATTENTION_GETTERS.master_caut" sound="SINGLE_CHIME"/>
                <key action="ATTENTION_GETTERS.master_caut" system-response="off"/>)",
            flightDeck + R"(><key action="ATTENTION_GETTERS.master_warn" system-response="off"/>)",
            ">",
        })});
        deck.wait(0.3);
        ASSERT_TRUE(attentionUp(deck));
        deck.click("panel:ATTENTION_GETTERS/master_caut");
        ASSERT_EQ(deck.step(), 2);
        deck.wait(1.5);
        EXPECT_TRUE(attentionUp(deck));
        if (flightDeck.isEmpty()) {
            deck.open("FUEL");
            EXPECT_EQ(deck.openPanel(), "FUEL");
            deck.click("desk/helpBox");
            deck.wait(0.1);
            EXPECT_TRUE(attentionUp(deck));
        }
        deck.click("panel:ATTENTION_GETTERS/master_warn");
        EXPECT_EQ(deck.step(), 3);
        EXPECT_TRUE(deck.sounds().isEmpty()) << deck.sounds().join(' ').toStdString();
        deck.wait(1.5);
        EXPECT_FALSE(attentionUp(deck));
    }
}

// Another drill that lets go of the attention getters cannot take them from a key that waits.
TEST(PanelReach, AParallelDrillHidingTheAttentionGettersLeavesThemInReach) {
    DrillDeck deck({.steps = steps({R"(delay="0.2">)", R"(parallel1="true">
                        <panel element="ATTENTION_GETTERS" state="visible"/>
                        <panel element="ATTENTION_GETTERS.master_caut" sound="SINGLE_CHIME"/>
                        <key action="ATTENTION_GETTERS.master_caut" system-response="off"/>)",
                                    ">"}),
                    .files = {{"parallel_drill1", R"(<p><steps><drill step="1" delay="0.5"/>
                        <drill step="2"><panel element="ATTENTION_GETTERS" state="hidden"/>
                        </drill></steps></p>)"},
                              {"parallel_graphic_control1", "<p/>"}}});
    deck.wait(1);
    ASSERT_EQ(deck.step(), 1);
    EXPECT_TRUE(attentionUp(deck));
    deck.click("panel:ATTENTION_GETTERS/master_caut");
    EXPECT_EQ(deck.step(), 2);
}

// A drill that lets go of the panel it held open closes that one, not the trainee's.
TEST(PanelReach, HidingTheHeldPanelLeavesTheTraineesOpen) {
    DrillDeck deck({steps({R"(delay="1"><panel element="ELEC" state="visible"/>)",
                           R"(><panel element="ELEC" state="hidden"/>)"})});
    EXPECT_EQ(deck.openPanel(), "ELEC");
    deck.open("FUEL");
    deck.wait(1.1);
    ASSERT_EQ(deck.step(), 1);
    EXPECT_EQ(deck.openPanel(), "FUEL");
    EXPECT_TRUE(deck.find("panel:FUEL").shown());
}

} // namespace
} // namespace a320
