/*
 * Rests the pointer of a Deck on controls and checks that the tag which appears lies on the stage,
 * off the middle of its control and off the panel's legends. Both tags and legends are found by
 * walking the display tree with collect, and expectClearOfLegends compares their bounds on the
 * stage. One test runs for each panel id, and two more work the thrust levers, at their detents
 * and during a drag.
 */
#include "controls/thrust_lever.h"
#include "driver/deck.h"
#include "panels/panel_manager.h"
#include "stage/stage.h"
#include "support/printers.h"
#include "trainer/confirmation.h"

#include <gtest/gtest.h>

namespace a320 {
namespace {

// Visits an object before its children, starting with the root itself. Only sprites are searched
// further.
void collect(const DisplayObject& object, const std::function<void(const DisplayObject&)>& visit) {
    visit(object);
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object))
        for (const DisplayObject* child : sprite->children())
            collect(*child, visit);
}

/// What the trainee sees of the tag: the parts of the frame it shows.
QRectF tagOnStage(const ConfirmationTooltip& tooltip) {
    // Uniting with a null rectangle gives the other one, so the first drawn part sets the bounds.
    // If nothing is drawn the tag stays null, and the check that the stage contains it fails
    // rather than passing by default.
    QRectF tag;
    for (const DisplayObject* part : tooltip.children())
        if (part->drawn())
            tag |= part->stageBounds();
    return tag;
}

/// Every legend of the panel, also one whose light is off, but not the tag's own words.
std::vector<const TextField*> legends(const Panel& panel) {
    std::vector<const TextField*> found;
    collect(panel, [&](const DisplayObject& object) {
        const auto* field = dynamic_cast<const TextField*>(&object);
        // The parent is asked whether it is shown, not the field, which is how a dark legend still
        // counts.
        if (field && !field->text().trimmed().isEmpty() && field->parent()->shown() &&
            !dynamic_cast<const ConfirmationTooltip*>(field->parent()->parent()))
            found.push_back(field);
    });
    return found;
}

class ConfirmationTag : public testing::Test {
protected:
    Panel& open(const QString& id) {
        deck.wait(0.1);
        return deck.trainer().panelManager.openPanel(id);
    }

    static void expectClearOfLegends(const Panel& panel, const ConfirmationTooltip& tooltip) {
        const DisplayObject& control = *tooltip.parent();
        const QRectF tag = tagOnStage(tooltip);
        EXPECT_TRUE(Stage::area.contains(tag));
        // The tag may overlap the outer 4 pixels of the control on each side; a control 40 wide
        // keeps its middle 32 free.
        EXPECT_FALSE(tag.intersects(control.stageBounds().adjusted(4, 4, -4, -4)))
            << "where the control is pressed";
        for (const TextField* legend : legends(panel))
            EXPECT_FALSE(tag.intersects(legend->stageBounds())) << qPrintable(legend->text());
    }

    /// Rests the pointer on each control of the panel that asks for a confirmation in turn.
    void expectEveryTagClearOfLegends(const Panel& panel) {
        std::vector<const ConfirmationTooltip*> tooltips;
        collect(panel, [&](const DisplayObject& object) {
            if (const auto* tooltip = dynamic_cast<const ConfirmationTooltip*>(&object))
                tooltips.push_back(tooltip);
        });
        for (const ConfirmationTooltip* tooltip : tooltips) {
            const DisplayObject& control = *tooltip->parent();
            SCOPED_TRACE(qPrintable(control.name()));
            deck.moveTo(control.stageBounds().center());
            // The waits add up, so the tag is checked 0.3 and 1.3 seconds after the pointer
            // arrives.
            for (const double seconds : {0.3, 1.0}) {
                deck.wait(seconds);
                ASSERT_TRUE(tooltip->shown());
                expectClearOfLegends(panel, *tooltip);
            }
            // Leaving the control and waiting ends this confirmation before the pointer reaches
            // the next control.
            deck.moveTo({});
            deck.wait(0.1);
        }
    }

    Deck deck{{.variant = AircraftVariant::EISI}};
};

class ConfirmationTagOnEveryPanel : public ConfirmationTag,
                                    public testing::WithParamInterface<QString> {};

TEST_P(ConfirmationTagOnEveryPanel, HidesNoLegendWhileItCountsAndAfter) {
    expectEveryTagClearOfLegends(open(GetParam()));
}

// Each panel id becomes part of a test's name, so ids must be unique and consist of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Panels, ConfirmationTagOnEveryPanel,
                         testing::ValuesIn(PanelManager::panelIds()),
                         [](const auto& info) { return info.param.toStdString(); });

TEST_F(ConfirmationTag, FollowsTheThrustLeversToEachDetentAndHidesNoneOfItsPlacards) {
    Panel& panel = open("THRUST_LEVERS");
    for (const char* detent : {"TOGA", "FLX/MCT", "CLB", "IDLE"}) {
        SCOPED_TRACE(detent);
        for (const char* lever : {"tl1", "tl2"})
            panel.child<ThrustLever>(lever).setPosition(detent);
        expectEveryTagClearOfLegends(panel);
    }
}

TEST_F(ConfirmationTag, KeepsOffThePlacardsWhileALeverIsDraggedToIdle) {
    Panel& panel = open("THRUST_LEVERS");
    auto& lever = panel.child<ThrustLever>("tl1");
    // The test starts no drill, so it makes the lever accessible and sets the confirmation's
    // result by itself.
    lever.setAccessible(true);
    lever.setConfirmationResult(ConfirmationTooltip::STATUS_CONFIRMED);
    const auto& tooltip = lever.handleGraphic().child<ConfirmationTooltip>("confirmationTooltip");
    deck.moveTo(lever.handleGraphic().stageBounds().center());
    deck.wait(1.2);
    ASSERT_TRUE(lever.confirmed());
    deck.down();
    // Six moves of 20 take the pointer 120 pixels down. The tag may vanish on the way, so it is
    // checked only while it is shown.
    for (int step = 0; step < 6; ++step) {
        deck.moveBy({0, 20});
        deck.wait(0.05);
        SCOPED_TRACE(step);
        if (tooltip.shown())
            expectClearOfLegends(panel, tooltip);
    }
    deck.up();
    deck.wait(0.1);
    EXPECT_EQ(lever.position(), "IDLE");
}

} // namespace
} // namespace a320
