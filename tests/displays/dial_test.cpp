/*
 * Sets dials by value or by timed command and checks the digits, colour and needle they end up
 * with. A value is rounded first, and the rounded value then decides both digits and colour band.
 * Timed movements and pulsing go on as the stage's frames pass, so the tests wait between a
 * command and its checks. The helpers build a dial on a bare stage and read it back through its
 * named children.
 */
#include "displays/drawings/dial_kit.h"
#include "support/bare_stage.h"

namespace a320 {
namespace {

using Colours::AMBER, Colours::GREEN, Colours::RED;

// The darker shade that alternates with GREEN while a dial pulses.
constexpr Colour dimGreen = 0x13C24D;

// With the default time of 0 the dial moves at once, so it can be read without waiting.
XmlData command(const QString& value, double time = 0) {
    XmlData row;
    row.parameter.value = value;
    row.parameter.time = time;
    return row;
}

// Joins the visible "txt" children in child order, so hidden digits do not count and a dial with
// none shown gives empty text.
QString digitsOf(const Sprite& dial) {
    QString digits;
    for (const DisplayObject* part : dial.children())
        if (part->name().startsWith("txt") && part->visible())
            digits += part->shownText().value_or("");
    return digits;
}

// Empty until a colour has been applied, as on a new dial whose value lies in a pulsing band.
std::optional<Colour> colourOf(const Sprite& dial) {
    return dial.child("txt1").tintInForce();
}

class Dial : public BareStage {
protected:
    RotaryPointer& add(const DialClass& dialClass) {
        return dial::addDial(stage, {}, "dial", dialClass, {});
    }
};

TEST_F(Dial, RoundsAValueBeforeItChoosesDigitsAndColour) {
    // 103.96 is amber by itself but rounds to 104.0, which is red. 1449 and 1424 go to the nearest
    // 50, giving 1450 in green and 1400 in amber. Halves round upwards, so -1750 reads -1700, and
    // -0.04 reads 0.0 without a minus sign.
    const struct {
        const DialClass& dialClass;
        double value;
        const char* digits;
        std::optional<Colour> colour;
    } cases[] = {
        {dials::EngineN1Gauge2, 103.5, "103.5", AMBER},
        {dials::EngineN1Gauge2, 103.96, "104.0", RED},
        {dials::EngineEprGauge, 1.05, "1.050", GREEN},
        {dials::HydGenGauge, 1449, "1450", GREEN},
        {dials::HydGenGauge, 1424, "1400", AMBER},
        {dials::EngineFFGauge, 234, "240", GREEN},
        {dials::PressPSIGauge, -0.5, "-0.5", AMBER},
        {dials::PressPSIGauge, -0.4, "-0.4", GREEN},
        {dials::PressPSIGauge, -3, "-1.0", AMBER},
        {dials::PressPSIGauge, -0.04, "0.0", GREEN},
        {dials::CabinVs, -1750, "-1700", GREEN},
        // A pulsing band leaves the colour to its first tick.
        {dials::CabinVs, -1760, "-1800", std::nullopt},
        {dials::CabinAlt, -500, "-500", GREEN},
        {dials::CabinPsi, -1, "-1.0", GREEN},
        // Beyond the range and beyond what the digits hold: at the end of either.
        {dials::EngVibrationGauge, 140, "10.0", std::nullopt},
        {dials::CabinAlt, 1e9, "99950", std::nullopt},
        {dials::PressVSGauge, -123456, "-9900", std::nullopt},
    };
    for (const auto& [dialClass, value, digits, colour] : cases) {
        // A new dial for each case, so that no colour is left over from the one before.
        RotaryPointer& dial = add(dialClass);
        dial.setValue(value);
        EXPECT_EQ(digitsOf(dial), digits) << value;
        EXPECT_EQ(colourOf(dial), colour) << value;
    }
}

// Digits and needle agree while an ease swings past the ends of a movement: the digits stop where
// the scale ends, unless the movement itself goes beyond it.
TEST_F(Dial, AnOvershootStaysOnTheScale) {
    // From 5 to 200 the ease first swings back below 5, and the digits may follow it down to 0,
    // where the scale ends. At the far end they may not pass 200.
    const struct {
        const DialClass& dialClass;
        double from;
        double to;
        const char* ease;
        double lowest;
        double highest;
    } cases[] = {
        {dials::EngOilTempGauge, 100, 0, "Elastic.easeOut", 0, 100},
        {dials::EngOilTempGauge, 5, 200, "Back.easeInOut", 0, 200},
        {dials::PressPSIGauge, 5, -1, "Back.easeOut", -1, 5},
        {dials::CabinVs, 0, -2500, "Elastic.easeOut", -2500, 0},
    };
    for (const auto& expected : cases) {
        RotaryPointer& dial = add(expected.dialClass);
        dial.setValue(expected.from);
        XmlData row = command(toText(expected.to), 1);
        row.parameter.ease = expected.ease;
        dial.setPointerPosition(row);
        // Starts from the value before the movement, so that the first frame is not the only
        // reference.
        double lowest = expected.from;
        double highest = expected.from;
        // The frames have to cover the whole 1 s movement, or the target would be missing from the
        // extremes.
        for (int frame = 0; frame < 70; ++frame) {
            nextFrame();
            lowest = std::min(lowest, dial.currentValue());
            highest = std::max(highest, dial.currentValue());
            // Compared on each frame, because digits and value could drift apart in mid-swing and
            // still agree at the end.
            EXPECT_EQ(toNumber(digitsOf(dial)), dial.currentValue()) << expected.ease;
        }
        EXPECT_EQ(lowest, expected.lowest) << expected.ease;
        EXPECT_EQ(highest, expected.highest) << expected.ease;
    }
}

TEST_F(Dial, ClampsCommandsOnlyWhereItHasALimitAndAlwaysStopsItsNeedle) {
    RotaryPointer& limited = add(dials::PressPSIGauge);
    // The limit changes the value itself, so digits and needle both stop at 10.
    limited.setPointerPosition(command("12"));
    EXPECT_EQ(digitsOf(limited), "10.0");
    EXPECT_EQ(limited.child("pointer").rotation(), 148);

    RotaryPointer& free = add(dials::PressVSGauge);
    // Without a limit the digits show the full command, and only the needle stops at the end of
    // its travel.
    free.setPointerPosition(command("-5000"));
    EXPECT_EQ(digitsOf(free), "-5000");
    EXPECT_EQ(free.child("pointer").rotation(), -87);

    // Text that is no number is ignored rather than read as zero.
    free.setPointerPosition(command("fast"));
    EXPECT_EQ(free.currentValue(), -5000);
}

TEST_F(Dial, ANewCommandTakesOverFromTheValueShown) {
    RotaryPointer& dial = add(dials::HydGenGauge);
    dial.setPointerPosition(command("3000", 2));
    wait(1);
    EXPECT_EQ(dial.currentValue(), 1500);

    // Creating the dial again in mid-movement must not lose the value shown. The new command
    // starts at 1500, so halfway to 500 it reads 1000.
    dial.onCreate();
    dial.setPointerPosition(command("500", 0.5));
    wait(0.25);
    EXPECT_EQ(dial.currentValue(), 1000);
    // Long enough for the first movement to have ended too, which shows that it no longer pulls
    // towards 3000.
    wait(2);
    EXPECT_EQ(dial.currentValue(), 500);
}

TEST_F(Dial, PulsesInAPulsingBandUntilToldNotTo) {
    RotaryPointer& dial = add(dials::EngOilTempGauge);
    dial.setValue(160);
    // 160 has set amber, and 150 enters the pulsing band, which leaves that colour until its first
    // tick 0.5 s later.
    dial.setValue(150);
    EXPECT_EQ(colourOf(dial), AMBER);
    wait(0.5);
    EXPECT_EQ(colourOf(dial), GREEN);
    wait(0.5);
    EXPECT_EQ(colourOf(dial), dimGreen);

    // Only the exact "true" keeps pulsing on. "TRUE" stops it, and the colour stays at the shade
    // it had.
    dial.setPulsing(command("TRUE"));
    wait(0.5);
    EXPECT_EQ(colourOf(dial), dimGreen);

    dial.setPulsing(command("true"));
    // 100 lies outside the pulsing band, so the green is steady again.
    dial.setValue(100);
    wait(1);
    EXPECT_EQ(colourOf(dial), GREEN);
}

TEST_F(Dial, TheAmberBandFollowsTheAmberLineOfADialThatHasOne) {
    RotaryPointer& dial = add(dials::EngineEgtGauge2);
    // Without a line the command has no effect, and 600 stays green.
    dial.setAmberPosition(command("500"));
    dial.setValue(600);
    EXPECT_EQ(colourOf(dial), GREEN);

    Sprite& line = dial.add("amber_line");
    dial.setAmberPointObject(&line);
    // Given again now that the line is known: it turns the line and moves the start of the amber
    // band below 600.
    dial.setAmberPosition(command("500"));
    dial.setValue(600);
    EXPECT_EQ(line.rotation(), 1);
    EXPECT_EQ(colourOf(dial), AMBER);
}

TEST_F(Dial, AnN1DialOnlyRecordsUntilItsEngineIsOn) {
    for (const auto& [dialClass, donutAngle] :
         {std::pair{dials::EngineN1Gauge1, 17}, {dials::EngineN1Gauge2, 60}}) {
        auto& dial = stage.add<EngineN1Gauge>("n1", dialClass);
        dial::drawDial(dial, dialClass, {});
        // Added before onCreate(), which is why this dial is built by hand and not through the
        // fixture's helper.
        Sprite& donut = dial.add("donut");
        dial.onCreate();
        dial.setValue(50);
        dial.setDonutValue(60);
        EXPECT_EQ(digitsOf(dial), "");
        EXPECT_EQ(donut.rotation(), 0);

        dial.setEngineOn(true);
        // The same donut value turns the two dial classes by different angles, 17 and 60 degrees.
        dial.setDonutValue(60);
        EXPECT_EQ(donut.rotation(), donutAngle);
        // Switching off goes back to frame 1, but a value set afterwards is still shown, unlike
        // before the first start.
        dial.setEngineOn(false);
        dial.setValue(20);
        EXPECT_EQ(dial.currentFrame(), 1);
        EXPECT_EQ(digitsOf(dial), "20.0");
    }
}

TEST_F(Dial, ADistanceHasTenthsOnlyBelowTwentyMiles) {
    RotaryPointer& ils = dial::addIlsDistance(stage, {}, "ils");
    // Rounding comes first: 19.96 becomes 20.0, which has reached the limit and loses its tenths.
    ils.setValue(19.96);
    EXPECT_EQ(digitsOf(ils), "20");
    ils.setValue(9.5);
    EXPECT_EQ(digitsOf(ils), "9.5");
    EXPECT_EQ(ils.child("txt2").x(), 15);
    ils.setValue(12.3);
    // A second whole digit moves the tenths 8 to the right, from 15 to 23.
    EXPECT_EQ(ils.child("txt2").x(), 23);

    RotaryPointer& dme = dial::addNdDistance(stage, {}, "dme");
    dme.setValue(123.4);
    EXPECT_EQ(digitsOf(dme), "123");
}

} // namespace
} // namespace a320
