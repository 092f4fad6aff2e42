#include "controls/push_button.h"
#include "support/drill_deck.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace a320 {
namespace {

bool lit(Deck& deck, const QString& key) {
    return deck.get<PushButton>("panel:ECAM_SWITCHING/" + key).selectedOn();
}

// A page that no display serves still takes the system display from the trainee.
TEST(SdPage, ADrillsPageThatIsNoDisplayStillPutsOutTheTraineesKey) {
    DrillDeck deck({.steps = R"(<drill step="0" delay="1"/><drill step="1"/>)",
                    .graphics = R"(<graphics><screen name="SD" selectedScreen="ENGINE"/></graphics>
        <graphics><screen name="SD" selectedScreen="ACSTATUS"/></graphics>)"});
    deck.open("ECAM_SWITCHING");
    deck.click("panel:ECAM_SWITCHING/fuel");
    EXPECT_TRUE(deck.find("display:FUEL").shown());
    deck.wait(1.1);
    ASSERT_EQ(deck.step(), 1);
    EXPECT_FALSE(lit(deck, "fuel"));
    EXPECT_FALSE(deck.find("display:FUEL").shown());
    EXPECT_TRUE(deck.find("display:ENGINE").shown());

    deck.open("ECAM_SWITCHING");
    deck.click("panel:ECAM_SWITCHING/fuel");
    EXPECT_TRUE(lit(deck, "fuel"));
    EXPECT_TRUE(deck.find("display:FUEL").shown());
}

// With no page of the drill's beneath it, the trainee's page goes with its key.
TEST(SdPage, ASecondPressPutsOutTheKeyAndItsPage) {
    DrillDeck deck;
    deck.open("ECAM_SWITCHING");
    deck.click("panel:ECAM_SWITCHING/fuel");
    EXPECT_TRUE(lit(deck, "fuel"));
    EXPECT_TRUE(deck.find("display:FUEL").shown());
    deck.click("panel:ECAM_SWITCHING/fuel");
    EXPECT_FALSE(lit(deck, "fuel"));
    EXPECT_FALSE(deck.find("display:FUEL").shown());
}

} // namespace
} // namespace a320
