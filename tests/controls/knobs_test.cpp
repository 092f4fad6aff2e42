/*
 * Drives knobs on the bench by presses, holds and text commands, then reads their position or a
 * linked readout. A knob is mounted, given the child it turns, then its angles or limits, and only
 * then driven. Two panel readouts that take text are checked without a bench.
 */
#include "controls/bench.h"
#include "displays/lcd_display.h"

namespace a320 {
namespace {

// Fractions of the knob's width on either side of its middle, so that a press steps it back or
// forward.
constexpr double back = 0.3;
constexpr double forward = 0.7;

class Knobs : public Bench {
protected:
    template <typename Knob>
    Knob& turning(const QString& graphic = "btn") {
        auto& knob = mount<Knob>();
        knob.setSelectorGraphic(&knob.child(graphic));
        return knob;
    }
};

TEST_F(Knobs, ASelectorStepsThroughItsTable) {
    auto& knob = turning<AngularRotarySelector1>();
    knob.setValidAngles({-45, 0, 45});
    // From index 1 the presses reach 2, stay at that stop, then go to 1 and 0 and stay again.
    for (const auto& [half, index] :
         {std::pair{forward, 2}, {forward, 2}, {back, 1}, {back, 0}, {back, 0}}) {
        click(knob, half);
        EXPECT_EQ(knob.position(), index);
    }
    // 2.9 is cut to 2, the out-of-range 3 and -1e30 leave 2 in place, and text that is no number
    // gives 0.
    for (const auto& [command, index] : {std::pair{"2.9", 2}, {"3", 2}, {"-1e30", 2}, {"x", 0}}) {
        knob.setUserCommand(command);
        EXPECT_EQ(knob.position(), index) << command;
    }

    knob.setSpringLoaded(true);
    click(knob, back);
    wait(0.25);
    EXPECT_EQ(knob.position(), 1);

    knob.setValidAngles({10, 20});
    knob.setUserCommand("1");
    click(knob, back);
    EXPECT_EQ(knob.position(), -1);
    click(knob, forward);
    EXPECT_EQ(knob.position(), 0);
}

TEST_F(Knobs, AContinuousKnobRepeatsWhileHeldUpToItsStop) {
    auto& knob = turning<LandingElevationSelector>();
    // 16500 units over 260 degrees are about 63.5 a degree, which puts 1000 at about 55.15
    // degrees.
    knob.setMinLimitDegrees(0);
    knob.setMaxLimitDegrees(260);
    knob.setMinLimitValue(-2500);
    knob.setMaxLimitValue(14000);
    // Exactly, not on the nearest whole degree, which would read 990.
    knob.setUserCommand("1000");
    EXPECT_EQ(knob.position(), 1000);

    // Listening starts after the command, so only the press is counted: one event by 0.6 s, fifty
    // more by 1.1 s.
    listen(knob, RotarySelector::ON_ROTATION);
    point(knob, forward);
    down();
    wait(0.6);
    EXPECT_EQ(heard.size(), 1);
    wait(0.5);
    EXPECT_EQ(heard.size(), 51);
    wait(3);
    EXPECT_EQ(knob.position(), 14000);

    // Crossing to the other half while still held reverses the knob, and leaving it ends the
    // repeat.
    point(knob, back);
    wait(0.1);
    leave();
    const double value = knob.position();
    EXPECT_LT(value, 14000);
    wait(1);
    EXPECT_EQ(knob.position(), value);
}

TEST_F(Knobs, OneWithoutAGraphicDoesNothing) {
    // Mounted without turning(), so it has no graphic to turn.
    auto& tilt = mount<IntegralLightDimmer>();
    listen(tilt, RotarySelector::ON_ROTATION);
    tilt.setUserCommand("5");
    point(tilt, forward);
    down();
    wait(1);
    EXPECT_TRUE(heard.empty());
}

TEST_F(Knobs, ThePressureSettingFollowsItsKnobBetweenItsLimits) {
    auto& knob = turning<RotaryDial9>("spinner");
    auto& readout = panel.addAt<PressureSettingDisplay>({100, 0});
    const auto& digits = readout.child<TextField>("pressureSettingText");
    readout.onCreate();
    knob.setLinkedDisplay(&readout);
    click(knob, back);
    EXPECT_EQ(digits.text(), "1012");
    for (const auto& [half, limit] : {std::pair{forward, "1050"}, {back, "745"}}) {
        point(knob, half);
        down();
        wait(5);
        up();
        EXPECT_EQ(digits.text(), limit);
    }
}

TEST(PanelReadouts, TakeTheDrillsText) {
    FcuPanelDisplay window;
    window.fieldLength = 4;
    for (const auto& [text, shown] : {std::pair{"7", "0007"}, {"", "----"}, {"12345", "12345"}}) {
        window.setUserCommand(text);
        EXPECT_EQ(window.child<TextField>("txt").text(), shown);
    }

    PanelDisplayObject graphic;
    graphic.setTotalFrames(4);
    // Of these, off and 3 decide the end state: ON does not show the graphic again, and 1.5, 0 and
    // 1e30 leave the frame alone.
    for (const char* command : {"off", "3", "ON", "1.5", "0", "1e30"})
        graphic.setUserCommand(command);
    EXPECT_FALSE(graphic.visible());
    EXPECT_EQ(graphic.currentFrame(), 3);
}

} // namespace
} // namespace a320
