/*
 * Drives the flight deck picture with the pointer: hotspots, the panels and screens they open, and
 * the message boxes that lie over them. The tests name objects by path through DrillDeck and read
 * the outcome from the open panel, the visible display group and the shown state of objects. Where
 * a test loops on one deck, state carries over from round to round, so the order of opening and
 * closing matters. The last test plays a drill built from message pairs, one pair to a step.
 */
#include "panels/overview/hotspots.h"
#include "support/drill_deck.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace a320 {
namespace {

// The tests below count on this hotspot opening the HYD panel.
const QString hydHotspot = "desk/mcFlightDeckPanelSet/panel_11";
const QString callout = "desk/mcPanelNameCallout";

TEST(Overview, EveryHotspotIsLargeEnoughUncoveredAndOpensWhatItNames) {
    DrillDeck deck;
    for (const Hotspot& hotspot : hotspots) {
        SCOPED_TRACE(hotspot.name);
        const QString path = QString("desk/mcFlightDeckPanelSet/") + hotspot.name;
        // The shorter side decides: 40 by 17 is too small, 18 by 30 is enough.
        EXPECT_GE(std::min(deck.find(path).width(), deck.find(path).height()), 18);
        deck.move(path);
        EXPECT_TRUE(deck.find(callout).shown());
        // The callout must hold exactly one text, so a name left over from the hotspot before
        // would fail too.
        EXPECT_EQ(deck.texts(callout), QStringList{hotspot.callout});

        deck.click(path);
        // The id is read in two ways: as a panel's for hotspots that open one, otherwise as that
        // of a display group.
        if (hotspot.opensPanel()) {
            EXPECT_EQ(deck.openPanel(), hotspot.id);
            EXPECT_EQ(deck.get<Clip>("desk/guideSet").currentLabel(), hotspot.id);
            deck.click("desk/doreve");
        } else {
            EXPECT_EQ(deck.trainer().displayGroupManager.visibleDisplayGroupID(), hotspot.id);
        }
    }
}

TEST(Overview, APanelClosesByItsHotspotItsButtonOrAPressBesideIt) {
    DrillDeck deck;
    // Each round opens HYD again, so every way of closing must also leave the hotspot working. The
    // close button comes twice, the second time after a press beside the panel has closed it.
    for (const QString& closer : {hydHotspot, QString("panel:HYD/closeBtn"), QString("display:EWD"),
                                  QString("panel:HYD/closeBtn")}) {
        SCOPED_TRACE(closer.toStdString());
        deck.click(hydHotspot);
        EXPECT_TRUE(deck.find("desk/guideSet").shown());
        deck.click(closer);
        EXPECT_FALSE(deck.openPanel());
        EXPECT_FALSE(deck.find("desk/guideSet").shown());
        // Closing must also take away the highlight, although the last press may have been on the
        // hotspot itself.
        EXPECT_EQ(deck.find(hydHotspot).alpha(), 0);
    }
}

TEST(Overview, HelpAndAnotherPairOfScreensLeaveThePanelOpen) {
    DrillDeck deck;
    deck.open("RCDR");
    deck.click("desk/helpBtn");
    deck.open("CAPT_PFD_ND");
    EXPECT_EQ(deck.openPanel(), "RCDR");
    EXPECT_TRUE(deck.find("desk/helpBox").shown());
    EXPECT_TRUE(deck.find("display:CAPT_PFD").shown());
    // The new pair takes the place of the EWD, while the panel and the help box, opened earlier,
    // stay.
    EXPECT_FALSE(deck.find("display:EWD").shown());
}

TEST(Overview, AStepCanSwitchOffThePanelsButNotTheScreens) {
    DrillDeck deck({.steps = R"(<drill step="0" flightdeck="disable"/>)"});
    deck.click(hydHotspot);
    EXPECT_FALSE(deck.openPanel());
    EXPECT_EQ(deck.find(hydHotspot).alpha(), 0);
    // The panel's hotspot is tried first and does nothing; the screens must still change under the
    // same step.
    deck.open("FO_PFD_ND");
    EXPECT_TRUE(deck.find("display:FO_ND").shown());
}

/// A press that began anywhere but on a hotspot, or on another one, opens nothing where it ends:
/// a lever dragged to its place may well end over the picture.
TEST(Overview, OnlyAPressThatBeganOnAHotspotOpensWhatItNames) {
    DrillDeck deck({.steps = R"(<drill step="0"><key action="HYD.ptu"/>
                    <info_box type="1" gotoFrame="1" text="Open the HYD panel."/></drill>)"});
    // The starts cover a panel's control, its close button, a message box, the handbook, a desk
    // button and another hotspot. With three ends each, that makes 18 drags on one deck.
    const QString pressedOn[] = {"panel:HYD/ptu", "panel:HYD/closeBtn",
                                 "desk/infoBox1", "desk/quickReferenceHandbook/yellow_ArrowBtn",
                                 "desk/doreve",   "desk/mcFlightDeckPanelSet/panel_12"};
    const QString releasedOn[] = {"desk/mcFlightDeckPanelSet/panel_13",
                                  "desk/mcFlightDeckPanelSet/screen_CAPT", hydHotspot};
    for (const QString& start : pressedOn) {
        for (const QString& end : releasedOn) {
            SCOPED_TRACE((start + " to " + end).toStdString());
            // The drag before may have closed HYD. The click is made only then, since a click with
            // the panel open would close it.
            if (deck.openPanel() != "HYD")
                deck.click(hydHotspot);
            ASSERT_EQ(deck.openPanel(), "HYD");
            deck.move(start);
            deck.down();
            deck.wait(0.1);
            // The press alone may close the panel, so the release is judged against what was open
            // after the press, not against HYD.
            const std::optional<QString> openAfterPress = deck.openPanel();
            deck.move(end);
            deck.wait(0.1);
            deck.up();
            deck.wait(0.1);
            EXPECT_EQ(deck.openPanel(), openAfterPress);
            // Catches a release over the screen hotspot that switches the displays without
            // touching the panel.
            EXPECT_EQ(deck.trainer().displayGroupManager.visibleDisplayGroupID(), "EWD_SD");
        }
    }
    // The hotspot's own click still works after all of that.
    deck.click("desk/mcFlightDeckPanelSet/panel_13");
    EXPECT_EQ(deck.openPanel(), "ELEC");
}

/// What a step may write into the two message boxes, from nothing to half again as much as the
/// longest message of the bundled drills.
const QString messages[] = {
    "",
    "Press Play.",
    "Engine fire in flight: press Play to begin. Click a panel in the picture to open it.",
    QString("Engine fire in flight: press Play to begin. Click a panel in the picture to open it, "
            "and rest the pointer on a guard or lever to free it. Help says what to do at every "
            "step, and why."),
    QString("The first officer has set STD too: both PFDs show flight levels. The runway turn-off "
            "lights are of no use in the air. Open the EXT LT panel on the overhead and click the "
            "lower half of RWY TURN OFF to switch them off."),
};

/// A quick click on a hotspot never lands on a message box that lies over its middle, in any
/// arrangement of the two boxes.
TEST(Overview, NoMessageBoxLiesOverTheMiddleOfAHotspot) {
    QStringList steps;
    // Five messages in each box give 25 steps, with the lower one changing fastest: step 7 pairs
    // messages[1] above with messages[2] below.
    for (const QString& upper : messages)
        for (const QString& lower : messages) {
            // The text begins inside the step's opening tag, so attributes come before the
            // bracket. An empty message adds no box at all.
            QString step = R"( delay="1">)";
            if (!upper.isEmpty())
                step += QString(R"(<info_box type="1" gotoFrame="1" text="%1"/>)").arg(upper);
            if (!lower.isEmpty())
                step += QString(R"(<info_box type="2" gotoFrame="6" text="%1"/>)").arg(lower);
            steps << step;
        }
    // The local list hides the function of the same name, hence the qualified call.
    DrillDeck deck({.steps = a320::steps(steps)});
    for (int step = 0; step < steps.size(); ++step) {
        // No step waits for a key, so they follow one another by their delay. The wait ends as
        // soon as the step arrives and gives up after 120 frames, or 2 seconds.
        for (int frame = 0; frame < 120 && deck.step() < step; ++frame)
            deck.wait(1.0 / 60);
        // The boxes settle in the frame after the step.
        deck.wait(0.05);
        // A step missed or overrun would have the checks below judge the wrong pair of messages,
        // so the test stops.
        ASSERT_EQ(deck.step(), step);
        // Both boxes, and the upper one where the lower one was.
        for (const char* box : {"desk/infoBox1", "desk/infoBox2"}) {
            const DisplayObject& shown = deck.find(box);
            if (!shown.shown())
                continue;
            for (const Hotspot& hotspot : hotspots) {
                const QPointF middle =
                    deck.find(QString("desk/mcFlightDeckPanelSet/") + hotspot.name)
                        .stageBounds()
                        .center();
                // A box may cover a hotspot's rim but not its centre; a centre exactly on the
                // box's edge counts as covered.
                EXPECT_FALSE(shown.stageBounds().contains(middle))
                    << box << " over " << hotspot.id << " at step " << step;
            }
            EXPECT_GE(shown.stageBounds().left(), 24) << box << " over the handbook's tab";
            EXPECT_LE(shown.stageBounds().right(), 690) << box << " over the screens";
        }
        if (deck.find("desk/infoBox1").shown() && deck.find("desk/infoBox2").shown()) {
            // Stage y grows downward, so the upper box must end where the lower one begins or
            // before; touching is allowed.
            EXPECT_LE(deck.find("desk/infoBox1").stageBounds().bottom(),
                      deck.find("desk/infoBox2").stageBounds().top());
        }
    }
}

} // namespace
} // namespace a320
