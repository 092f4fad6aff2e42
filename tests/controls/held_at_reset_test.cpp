#include "controls/bench.h"

#include <gmock/gmock.h>

namespace a320 {
namespace {

/// A control that the hand still holds when its panel is reset.
class HeldAtReset : public Bench {
protected:
    /// Everything that reports the end of an action, or a move.
    void listenToEnds(DisplayObject& control) {
        for (const EventType type :
             {Lever::LEVER_MOVED, Lever::LEVER_RELEASED, Lever::LEVER_RELEASE_COMPLETE,
              GearLever::GEARLEVER_RELEASED, RotarySelector::ON_ROTATION})
            listen(control, type);
    }
};

// A reset lets go of a lever in the hand: the handle is back in its detent, and neither the rest
// of the drag nor the release moves it or reports anything.
TEST_F(HeldAtReset, ALeverComesOutOfTheHand) {
    auto& flaps = mount<FlapLever>("flaps");
    auto& gear = mount<GearLever>("gear", {80, 0});
    auto& master = mount<EngineMasterSwitch>("master", {160, 0});
    master.setConfirmationResult(ConfirmationTooltip::STATUS_CONFIRMED);
    const double rodAtRest = gear.child("lever_rod").y();
    for (Lever* lever : std::initializer_list<Lever*>{&flaps, &gear, &master}) {
        SCOPED_TRACE(lever->name().toStdString());
        const QString rest = lever->position();
        point(lever->handleGraphic());
        wait(1.5);
        down();
        moveTo(pointer + QPointF(0, 60));
        ASSERT_NE(lever->position(), rest);
        listenToEnds(*lever);

        lever->returnToStart();
        EXPECT_EQ(lever->position(), rest);
        EXPECT_EQ(lever->handleGraphic().alpha(), 1);
        moveTo(pointer + QPointF(0, 40));
        up();
        EXPECT_EQ(lever->position(), rest);
        EXPECT_THAT(heard, testing::IsEmpty());
        EXPECT_FALSE(master.confirmed());
        leave();
    }
    EXPECT_EQ(gear.child("lever_rod").y(), rodAtRest);
}

// A knob that turns on while it is held stops at the reset, at its start.
TEST_F(HeldAtReset, AKnobStopsTurning) {
    auto& knob = mount<LandingElevationSelector>();
    knob.setSelectorGraphic(&knob.child("btn"));
    knob.setMinLimitDegrees(-135);
    knob.setMaxLimitDegrees(135);
    knob.setMinLimitValue(-135);
    knob.setMaxLimitValue(135);
    point(knob, 0.8, 0.5);
    down();
    wait(1);
    ASSERT_NE(knob.position(), 0);
    listenToEnds(knob);

    knob.returnToStart();
    wait(1);
    EXPECT_EQ(knob.position(), 0);
    up();
    EXPECT_THAT(heard, testing::IsEmpty());
}

// A button pushed in comes out, unlit, and its release changes nothing.
TEST_F(HeldAtReset, AButtonComesOut) {
    auto& button = mount<PanelFaultLightPushButton>();
    auto& fire = mount<FirePushButton>("fire", {80, 0});
    for (PanelControl* control : std::initializer_list<PanelControl*>{&button, &fire}) {
        SCOPED_TRACE(control->name().toStdString());
        point(*control);
        down();
        control->returnToStart();
        EXPECT_EQ(control->scaleX(), 1);
        up();
        leave();
    }
    EXPECT_FALSE(button.selectedOn());
    EXPECT_EQ(fire.currentLabel(), FirePushButton::STATE_OFF);
}

// A sprung switch in the hand is on its default position, and stays there once let go.
TEST_F(HeldAtReset, ASprungSwitchIsOnItsDefault) {
    auto& toggle = mount<VerticalThreePositionSwitch1>();
    toggle.setSpringLoaded(true);
    toggle.setDefaultPositionId("POSITION_2");
    point(toggle, 0.5, 0.8);
    down();
    ASSERT_EQ(toggle.position(), 3);

    toggle.returnToStart();
    EXPECT_EQ(toggle.position(), 2);
    EXPECT_FALSE(toggle.meets(3));
    up();
    wait(1);
    EXPECT_EQ(toggle.position(), 2);
}

} // namespace
} // namespace a320
