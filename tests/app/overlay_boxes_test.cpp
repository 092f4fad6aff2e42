#include "panels/overview/hotspots.h"
#include "stage/hit_test.h"
#include "support/drill_deck.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace a320 {
namespace {

const QString services = "desk/mcFlightDeckPanelSet/panel_15";
const QString upperBox = "desk/infoBox1";

/// Two messages long enough that the upper one reaches over the foot of the overhead.
const DrillText twoMessages{.steps = R"(
    <drill step="0">
        <key action="PLAY"/>
        <info_box type="1" gotoFrame="1"
                  text="A message of three lines or so, which reaches up over the lowest strip of the overhead panel, where the services are."/>
        <info_box type="2" gotoFrame="6" text="And a second one below it."/>
    </drill>
    <drill step="1"><key action="PLAY"/></drill>)"};

class Boxes : public testing::Test {
protected:
    Boxes() { awaitDrill(deck); }

    /// Where the upper message covers the services' hotspot.
    QPointF overServices() {
        const QRectF covered =
            deck.find(upperBox).stageBounds() & deck.find(services).stageBounds();
        EXPECT_FALSE(covered.isEmpty());
        return covered.center();
    }

    double alpha(const QString& path) { return deck.find(path).alpha(); }

    DrillDeck deck{twoMessages};
};

TEST_F(Boxes, APressThatLandsOnAMessageOpensNothingThatItHides) {
    // A finger comes down where it has not rested.
    deck.moveTo(overServices());
    deck.down();
    deck.wait(0.1);
    deck.up();
    EXPECT_EQ(deck.openPanel(), std::nullopt);
}

TEST_F(Boxes, AMessageGivesWayToAPointerThatRestsOnWhatItCovers) {
    deck.moveTo(overServices());
    deck.wait(0.05);
    EXPECT_LT(alpha(upperBox), 0.5);
    EXPECT_EQ(deck.texts("desk/mcFlightDeckPanelSet/mcPanelNameCallout"), QStringList{"SERVICES"});
    deck.down();
    deck.wait(0.05);
    deck.up();
    EXPECT_EQ(deck.openPanel(), "SERVICES");

    // Where it covers nothing, it stands again.
    deck.moveTo(deck.find(upperBox).stageBounds().bottomRight() - QPointF(4, 4));
    deck.wait(0.05);
    EXPECT_EQ(alpha(upperBox), 1);
}

TEST_F(Boxes, APressOnAMessageStillClosesTheOpenPanel) {
    deck.click("desk/mcFlightDeckPanelSet/panel_11");
    ASSERT_EQ(deck.openPanel(), "HYD");
    deck.click(upperBox, 0.97, 0.9);
    EXPECT_EQ(deck.openPanel(), std::nullopt);
}

TEST_F(Boxes, TheHelpButtonStaysLitWhileTheHelpBoxShows) {
    const auto lit = [&] { return deck.find("desk/helpBtn/mcOpen").shown(); };
    EXPECT_FALSE(lit());
    deck.click("desk/helpBtn");
    deck.wait(0.05);
    ASSERT_TRUE(deck.find("desk/helpBox").shown());
    EXPECT_TRUE(lit());

    // The next step closes the box that is not pinned.
    deck.click("desk/btnPlay");
    deck.wait(0.05);
    ASSERT_EQ(deck.step(), 1);
    EXPECT_FALSE(deck.find("desk/helpBox").shown());
    EXPECT_FALSE(lit());

    deck.click("desk/helpBtn");
    deck.click("desk/helpBtn");
    deck.wait(0.05);
    EXPECT_FALSE(lit());
}

} // namespace
} // namespace a320
