#include "controls/bench.h"

namespace a320 {
namespace {

/// A sprung switch, as MAN V/S CTL, and a sprung knob, as the rudder trim, side by side.
class SpringReturn : public Bench {
protected:
    std::pair<VerticalThreePositionSwitch1&, AngularRotarySelector2&> mountSprungControls() {
        auto& toggle = mount<VerticalThreePositionSwitch1>("man_vs_ctl");
        toggle.setSpringLoaded(true);
        toggle.setDefaultPositionId("POSITION_2");
        auto& knob = mount<AngularRotarySelector2>("rudder_trim", {80, 0});
        knob.setSelectorGraphic(&knob.child("btn"));
        knob.setValidAngles({-40, 0, 40});
        knob.setSpringLoaded(true);
        return {toggle, knob};
    }
};

// A sprung switch or knob stays where the hand holds it, however long, and comes back once let
// go, whether the release is on it or beside it.
TEST_F(SpringReturn, WaitsForTheHandToLetGo) {
    auto [toggle, knob] = mountSprungControls();

    const struct {
        PanelControl& control;
        double fx, fy;
        double pushed, rest;
    } cases[] = {{toggle, 0.5, 0.8, 3, 2}, {knob, 0.8, 0.5, 2, 1}};
    for (const auto& [control, fx, fy, pushed, rest] : cases) {
        for (const bool beside : {false, true}) {
            SCOPED_TRACE(control.name().toStdString() + (beside ? " let go beside" : ""));
            const auto& position = dynamic_cast<INumericPosition&>(control);
            point(control, fx, fy);
            down();
            wait(2);
            EXPECT_EQ(position.position(), pushed);
            if (beside)
                moveTo({400, 400});
            up();
            EXPECT_EQ(position.position(), pushed);
            wait(0.5);
            EXPECT_EQ(position.position(), rest);
        }
    }
}

// The trainee's step starts a return; a position that the drill sets before it comes stays.
TEST_F(SpringReturn, GivesWayToAPositionThatTheDrillSets) {
    auto [toggle, knob] = mountSprungControls();

    const struct {
        PanelControl& control;
        double fx, fy;
        QString set;
        double position;
    } cases[] = {{toggle, 0.5, 0.2, "POSITION_3", 3}, {knob, 0.8, 0.5, "0", 0}};
    for (const auto& [control, fx, fy, set, position] : cases) {
        SCOPED_TRACE(control.name().toStdString());
        click(control, fx, fy);
        wait(0.1);
        dynamic_cast<ITextUserCommand&>(control).setUserCommand(set);
        wait(1);
        EXPECT_EQ(dynamic_cast<INumericPosition&>(control).position(), position);
    }
}

} // namespace
} // namespace a320
