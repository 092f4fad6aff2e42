/*
 * Walks through each bundled drill and checks that the hotspots a step needs can be seen and
 * pressed despite the message boxes. For each step the test collects panel IDs, keeps those whose
 * hotspot is live, and has hidden() probe the spot with the pointer; an empty list means that
 * nothing is in the way.
 */
#include "panels/overview/hotspots.h"
#include "stage/hit_test.h"
#include "support/drill_deck.h"
#include "support/printers.h"
#include "support/trainee.h"

#include <gtest/gtest.h>

namespace a320 {
namespace {

const char* const boxes[] = {"desk/infoBox1", "desk/infoBox2", "desk/helpBox"};

class HotspotsInSight : public testing::TestWithParam<std::string> {
protected:
    HotspotsInSight() {
        awaitDrill(deck);
        deck.trainer().drillVideo.videoUnload();
    }

    int lastStep() {
        return int(deck.trainer().drillRunners.mainDrill.xmlMainDrill()->drillSteps.size()) - 1;
    }

    /// Rests the pointer on each corner and the middle of the hotspot, and says where a box
    /// still hides it or takes the press.
    QStringList hidden(const Hotspot& hotspot) {
        QStringList found;
        DisplayObject& button = deck.find(QString("desk/mcFlightDeckPanelSet/") + hotspot.name);
        // Moves each edge in by 3 units, so that the corners probed lie inside the button: an area
        // of 40 by 20 is probed as 34 by 14.
        const QRectF area = button.stageBounds().adjusted(3, 3, -3, -3);
        for (const QPointF point : {area.center(), area.topLeft(), area.topRight(),
                                    area.bottomLeft(), area.bottomRight()}) {
            deck.moveTo(point);
            // Lets the deck react to the pointer before it is judged, since what counts is how the
            // boxes look while the pointer rests there.
            deck.wait(0.05);
            for (const char* box : boxes) {
                const DisplayObject& shown = deck.find(box);
                // Only a box at full opacity counts as hiding the point; one that has begun to
                // fade does not.
                if (shown.shown() && shown.alpha() == 1 && shown.stageBounds().contains(point))
                    found << QString("%1 under %2").arg(hotspot.id, box);
            }
            // A separate test from the one above: a box that has faded may still take the press,
            // and so may any other object on top.
            if (pointerTargetAt(deck.trainer().stage, point) != &button)
                found << QString("%1 out of reach").arg(hotspot.id);
        }
        return found;
    }

    Deck deck{{.runtime = {.mainXML = "XML/" + QString::fromStdString(GetParam()) + ".xml"}}};
    Trainee trainee{deck};
};

/// Before Play every hotspot is live under the drill's first messages; later, those of the panels
/// that each step asks for.
TEST_P(HotspotsInSight, NoBoxHidesAPanelThatAStepAsksFor) {
    for (int step = 0; step <= lastStep(); ++step) {
        trainee.doStepsUntil(step);
        std::vector<QString> asked;
        // At step 0 all hotspots are added to those of the step's own keys. A panel may then be
        // listed twice, which only repeats its check.
        if (step == 0)
            for (const Hotspot& hotspot : hotspots)
                asked.emplace_back(hotspot.id);
        for (const XmlDrillKey& key : trainee.currentStep()->getKeys())
            asked.push_back(key.getPanel());
        for (const QString& id : asked) {
            const auto hotspot = std::ranges::find(hotspots, id, &Hotspot::id);
            // Skips panels without a hotspot and hotspots that cannot be pressed at this step. The
            // test against the end has to come first, as the next operand dereferences the
            // iterator.
            if (hotspot == std::end(hotspots) ||
                !deck.get<Sprite>(QString("desk/mcFlightDeckPanelSet/") + hotspot->name)
                     .buttonMode())
                continue;
            // Gets a panel left open by an earlier step out of the way, so that it is not reported
            // in place of a box.
            if (deck.openPanel())
                deck.click("desk/doreve");
            EXPECT_EQ(hidden(*hotspot), QStringList()) << "step " << step;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(All, HotspotsInSight,
                         testing::Values("electrical_failure", "emergency_descent",
                                         "hydraulic_failure", "tz_training02", "takeoff"));

} // namespace
} // namespace a320
