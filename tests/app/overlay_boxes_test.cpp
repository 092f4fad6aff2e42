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

const char* const boxes[] = {"desk/infoBox1", "desk/infoBox2", "desk/helpBox"};

/// A message of that many words, from one short line to far more than any clearance holds.
QString message(int words) {
    static const QStringList text =
        QString("Trainer 320 descend to altitude 3000 feet QNH 998 expect vectors for the ILS "
                "runway 26 wet with standing water braking action medium to poor wind 230 25 "
                "knots gusting 38 report ready for the approach")
            .split(' ');
    QStringList said;
    for (int word = 0; word < words; ++word)
        said << text[word % text.size()];
    return said.join(' ');
}

enum class Press { Click, Touch, Rest };

/// Presses at that point as the trainee may: a click of the mouse moved there, a finger that
/// lands and presses at once, or a press after the pointer has rested.
void pressAt(Deck& deck, QPointF point, Press press) {
    deck.moveTo(point);
    if (press == Press::Rest)
        deck.wait(0.3);
    deck.down();
    deck.wait(press == Press::Click ? 0.05 : 0);
    deck.up();
    deck.wait(0.05);
}

/// What a press at that point would reach with the boxes out of the way.
DisplayObject* beneathTheBoxes(Deck& deck, QPointF point) {
    QList<DisplayObject*> shown;
    for (const char* box : boxes)
        if (deck.find(box).visible())
            shown << &deck.find(box);
    for (DisplayObject* box : shown)
        box->hide();
    DisplayObject* root = &deck.find("desk");
    while (root->parent())
        root = root->parent();
    DisplayObject* target = pointerTargetAt(*root, point);
    for (DisplayObject* box : shown)
        box->show();
    return target;
}

/// A point of `over` off the help box's pin, which is a button of the box's own.
std::optional<QPointF> pointOver(Deck& deck, const QRectF& over) {
    if (over.isEmpty())
        return std::nullopt;
    const QRectF pin = deck.find("desk/helpBox/helpPin").stageBounds();
    const QRectF inner = over.adjusted(1, 1, -1, -1);
    for (const QPointF point : {over.center(), inner.topLeft(), inner.bottomLeft()})
        if (!pin.contains(point))
            return point;
    return std::nullopt;
}

/// Wherever a message or the help box covers a hotspot that the step leaves live, a press there
/// opens what the hotspot names, at once and however the trainee presses: no text is so long that
/// it may hide the panel that the step asks for.
TEST(BoxesOverHotspots, APressWhereAMessageCoversAHotspotReachesIt) {
    int covered = 0;
    for (const int words : {6, 30, 60, 120, 300}) {
        const QString info = message(words);
        DrillDeck deck({.steps = R"(<drill step="0"><key action="PLAY"/>
                        <help_box help_text=")" +
                                 info + R"("/>
                        <info_box type="1" gotoFrame="3" text=")" +
                                 info + R"("/>
                        <info_box type="2" gotoFrame="4" text=")" +
                                 info + R"("/></drill>)"});
        awaitDrill(deck);
        deck.click("desk/helpBtn");
        ASSERT_TRUE(deck.find("desk/helpBox").shown());
        for (const Hotspot& hotspot : hotspots) {
            const QString path = QString("desk/mcFlightDeckPanelSet/") + hotspot.name;
            auto& spot = deck.find(path);
            for (const char* box : boxes) {
                const auto point =
                    pointOver(deck, deck.find(box).stageBounds() & spot.stageBounds());
                if (!point || beneathTheBoxes(deck, *point) != &spot)
                    continue;
                ++covered;
                for (const Press press : {Press::Click, Press::Touch, Press::Rest}) {
                    SCOPED_TRACE(QString("%1 words, %2 under %3, press %4")
                                     .arg(words)
                                     .arg(hotspot.name, box)
                                     .arg(int(press))
                                     .toStdString());
                    deck.moveTo({2, 2});
                    deck.wait(0.1);
                    pressAt(deck, *point, press);
                    if (hotspot.opensPanel()) {
                        EXPECT_EQ(deck.openPanel(), QString(hotspot.id));
                        deck.trainer().panelManager.closePanel();
                    } else {
                        EXPECT_EQ(deck.trainer().displayGroupManager.visibleDisplayGroupID(),
                                  hotspot.id);
                    }
                }
            }
        }
        deck.moveTo({2, 2});
        deck.wait(0.1);
        // Where it covers nothing, a message takes the press itself, and stands at full strength.
        for (const char* box : boxes) {
            const QRectF bounds = deck.find(box).stageBounds();
            const QPointF corner = bounds.bottomRight() - QPointF(3, 3);
            const DisplayObject* beneath = beneathTheBoxes(deck, corner);
            if (beneath && beneath->parent() == &deck.find("desk/mcFlightDeckPanelSet"))
                continue;
            pressAt(deck, corner, Press::Touch);
            EXPECT_EQ(deck.openPanel(), std::nullopt) << words << ' ' << box;
            EXPECT_EQ(deck.find(box).alpha(), 1) << words << ' ' << box;
        }
    }
    // The longest messages reach over much of the overhead.
    EXPECT_GT(covered, 10);
}

/// A step that leaves the picture dead has nothing beneath a message to reach: the message stands
/// and takes the press.
TEST(BoxesOverHotspots, AMessageStandsOverHotspotsThatTheStepLeavesDead) {
    DrillDeck deck({.steps = R"(<drill step="0" flightdeck="disable"><key action="HYD.ptu"/>
                    <help_box help_text="Nothing to open."/>
                    <info_box type="1" gotoFrame="3" text=")" +
                             message(300) + R"("/></drill>)"});
    awaitDrill(deck);
    const QRectF over = deck.find("desk/infoBox1").stageBounds() &
                        deck.find("desk/mcFlightDeckPanelSet/panel_15").stageBounds();
    ASSERT_FALSE(over.isEmpty());
    for (const Press press : {Press::Click, Press::Touch, Press::Rest}) {
        pressAt(deck, over.center(), press);
        EXPECT_EQ(deck.find("desk/infoBox1").alpha(), 1) << int(press);
        EXPECT_EQ(deck.openPanel(), std::nullopt) << int(press);
    }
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
