/*
 * Opens each panel that PanelManager lists and checks that its parts stay left of the screens and
 * that a press on each operable control arrives. operableControls() picks the controls and
 * pressReaches() tries them one after another on the same open panel, so each must leave the panel
 * open and its guard settled for the next.
 */
#include "controls/guards.h"
#include "controls/lever.h"
#include "support/drill_deck.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace a320 {
namespace {

/// The part of the stage left of the screens.
constexpr QRectF besideScreens(0, 0, 690, 768);

std::vector<PanelControl*> operableControls(const Panel& panel) {
    std::vector<PanelControl*> controls;
    for (DisplayObject* child : panel.children()) {
        auto* control = dynamic_cast<PanelControl*>(child);
        // Guards are left out because they are tried together with the control they cover.
        if (control && control->interactive() && !dynamic_cast<SwitchGuard*>(control))
            controls.push_back(control);
    }
    return controls;
}

class EveryPanel : public testing::TestWithParam<QString> {
protected:
    /// Expects the control as a drill would, and says whether a press on it arrives.
    bool pressReaches(PanelControl& control) {
        control.onCreate();
        control.setAccessible(true);
        const auto* lever = dynamic_cast<Lever*>(&control);
        // A lever is pressed at the centre of its handle, other controls at the centre of their
        // whole bounds.
        const DisplayObject* grip = lever ? &lever->handleGraphic() : &control;
        const QPointF target = grip->stageBounds().center();

        QObject listener;
        bool reached = false;
        control.on(Pointer::Down, &listener, [&] { reached = true; });
        if (SwitchGuard* guard = control.linkedGuard()) {
            EXPECT_TRUE(guard->bounds().contains(control.bounds()));
            // With the confirmation already given, the first press opens the guard without
            // reaching the control. The wait lets it open, and the second press must get through.
            guard->setConfirmationResult(ConfirmationTooltip::STATUS_CONFIRMED);
            pressAt(target);
            EXPECT_FALSE(reached) << "through the closed guard";
            deck.wait(1);
        }
        pressAt(target);
        return reached;
    }

    void pressAt(QPointF pos) {
        deck.moveTo(pos);
        deck.down();
        deck.up();
    }

    DrillDeck deck;
};

TEST_P(EveryPanel, LiesBesideTheScreensAndHasEveryControlInReach) {
    const Panel& panel = deck.trainer().panelManager.openPanel(GetParam());
    for (const DisplayObject* child : panel.children()) {
        if (child->name() == "shadow" || child->stageBounds().isEmpty())
            continue;
        EXPECT_TRUE(besideScreens.contains(child->stageBounds())) << qPrintable(child->name());
    }

    for (PanelControl* control : operableControls(panel)) {
        SCOPED_TRACE(qPrintable(control->name()));
        EXPECT_TRUE(pressReaches(*control));
        // Stops here if the panel has changed, since the remaining controls could no longer be
        // pressed.
        ASSERT_EQ(deck.openPanel(), GetParam());
        // Takes the pointer off the control, so that its guard can close before it is looked at.
        deck.moveTo({});
        // A fire button that the trainee has released keeps its guard open.
        if (const SwitchGuard* guard = control->linkedGuard()) {
            const auto* fireGuard = dynamic_cast<const FirePushButtonGuard*>(guard);
            EXPECT_EQ(guard->currentLabel(), fireGuard && fireGuard->userStatus
                                                 ? SwitchGuard::GUARD_OPEN
                                                 : SwitchGuard::GUARD_CLOSED);
        }
    }
}

// The ids become test names, so they must be unique and made of letters, digits and underscores
// only.
INSTANTIATE_TEST_SUITE_P(Panels, EveryPanel, testing::ValuesIn(PanelManager::panelIds()),
                         [](const auto& info) { return info.param.toStdString(); });

} // namespace
} // namespace a320
