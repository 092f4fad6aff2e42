/*
 * Steps switches and opens guards with the pointer, then checks the frame or label they show. A
 * guard lies over its button and takes presses until hovering with a confirmed result opens it;
 * after that they reach the button. Leaving normally closes it and clears the confirmation. A fire
 * button that has been released keeps its guard open until it is reset.
 */
#include "controls/bench.h"

namespace a320 {
namespace {

using Switches = Bench;
using Guards = Bench;

TEST_F(Switches, StepTowardsThePressedHalfAndStopAtTheirEnds) {
    auto& upright = mount<VerticalThreePositionSwitch1>();
    auto& sideways = mount<HorizontalThreePositionSwitch1>("other", {80, 0});
    for (const auto& [half, frame] : {std::pair{0.2, 1}, {0.5, 2}, {0.8, 3}, {0.8, 3}, {0.45, 2}}) {
        // The coordinate across the switch's travel is mirrored, which shows that it has no
        // influence. A press at exactly 0.5 counts as the far half and steps from 1 to 2.
        click(upright, 1 - half, half);
        click(sideways, half, 1 - half);
        EXPECT_EQ(upright.position(), frame);
        EXPECT_EQ(sideways.position(), frame);
    }
}

TEST_F(Switches, ASpringReturnsAStepButNotACommand) {
    auto& toggle = mount<VerticalThreePositionSwitch1>();
    toggle.setSpringLoaded(true);
    toggle.setDefaultPositionId("POSITION_2");
    // An unknown position is ignored, so POSITION_2 remains the default.
    toggle.setDefaultPositionId("POSITION_9");
    click(toggle, 0.5, 0.8);
    wait(0.2);
    // Each release restarts the return. Counted from the first one, it would already be due at the
    // check for 1 that follows the next wait.
    click(toggle, 0.5, 0.2);
    click(toggle, 0.5, 0.2);
    EXPECT_EQ(toggle.position(), 1);
    // It comes back once let go, after the last release.
    wait(0.25);
    EXPECT_EQ(toggle.position(), 1);
    wait(0.1);
    EXPECT_EQ(toggle.position(), 2);

    toggle.setUserCommand("POSITION_3");
    wait(1);
    EXPECT_EQ(toggle.position(), 3);
}

TEST_F(Guards, OpenOnlyWhenConfirmedAndCloseBehindThePointer) {
    auto& button = mount<PanelFaultLightPushButton>();
    auto& guard = cover<ButtonGuardRed>(button);
    const DisplayObject& tooltip = guard.child("confirmationTooltip");
    for (const auto& [result, shown] : {std::pair{"DISABLED", false}, {"NEGATIVE", true}}) {
        guard.setConfirmationResult(result);
        point(guard);
        wait(1);
        EXPECT_EQ(tooltip.visible(), shown);
        click(button);
        EXPECT_EQ(markers(), 1) << "a guard that will not open takes the press";
        leave();
        // Also lets the marker expire, so that the second pass counts only its own.
        wait(2);
        EXPECT_FALSE(tooltip.visible());
    }
    EXPECT_FALSE(button.selectedOn());

    point(guard);
    wait(0.6);
    // The result may arrive while the pointer is already resting there: the guard is still shut at
    // 0.6 s and open by 0.9 s.
    guard.setConfirmationResult("CONFIRMED");
    EXPECT_EQ(guard.currentLabel(), "GUARD_CLOSED");
    wait(0.3);
    EXPECT_EQ(guard.currentLabel(), "GUARD_OPEN");
    click(button);
    EXPECT_TRUE(button.selectedOn());
    leave();
    EXPECT_EQ(guard.currentLabel(), "GUARD_CLOSED");
    EXPECT_FALSE(guard.confirmed());
    EXPECT_FALSE(tooltip.visible());
}

TEST_F(Guards, OneOpenedFromItsRimStillCloses) {
    auto& button = mount<PushButtonRoundBlack>();
    auto& guard = cover<PushButtonGuardBlack>(button);
    guard.setConfirmationResult("CONFIRMED");
    // The rim lies outside the button, so the pointer opens the guard from there and then moves on
    // to the button.
    point(guard, 0.05, 0.05);
    wait(1);
    click(button);
    EXPECT_TRUE(button.selectedOn());
    leave();
    EXPECT_EQ(guard.currentLabel(), "GUARD_CLOSED");
}

TEST_F(Guards, AFireButtonPopsOutAndOnceReleasedHoldsItsGuardOpen) {
    auto& fire = mount<FirePushButton>();
    auto& guard = cover<FirePushButtonGuard>(fire);
    fire.setAccessible(false);
    fire.setSystemCommand(true);
    guard.setConfirmationResult("CONFIRMED");
    point(guard);
    wait(1);
    down();
    EXPECT_EQ(fire.currentLabel(), "STATE_ON") << "no step expects it";
    EXPECT_EQ(markers(), 1);
    up();
    leave();
    // Outlasts the marker, so the later count of 0 speaks for the expected presses alone.
    wait(1.1);

    fire.setAccessible(true);
    point(guard);
    wait(1);
    down();
    EXPECT_EQ(fire.currentLabel(), "STATE_ON_PUSHED_IN");
    up();
    click(fire);
    EXPECT_EQ(fire.currentLabel(), "STATE_ON_POPPED_OUT");
    EXPECT_EQ(markers(), 0);
    leave();
    EXPECT_EQ(guard.currentLabel(), "GUARD_OPEN") << "the trainee has released it";
    fire.setAccessible(false);

    // Lower-case "on" does not reset the button. The system command puts out its light, but it
    // stays popped out and the guard stays open.
    fire.setUserCommand("on");
    fire.setSystemCommand(false);
    leave();
    EXPECT_EQ(fire.currentLabel(), "STATE_OFF_POPPED_OUT");
    EXPECT_EQ(guard.currentLabel(), "GUARD_OPEN");

    // The exact "ON" pushes the button back in, and only then does the guard close.
    fire.setUserCommand("ON");
    EXPECT_EQ(fire.currentLabel(), "STATE_OFF");
    EXPECT_EQ(guard.currentLabel(), "GUARD_CLOSED");
}

} // namespace
} // namespace a320
