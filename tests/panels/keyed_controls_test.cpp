#include "controls/fire_push_button.h"
#include "controls/guards.h"
#include "controls/rotary_selector.h"
#include "displays/lcd_display.h"
#include "mapping/tables/panel_table.h"
#include "support/drill_deck.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace a320 {
namespace {

constexpr double confirmationSeconds = 1.5;

/// What the trainee does to the control: clicks at a point of it, each held that long.
struct Clicks {
    double fx, fy;
    int count;
    double held = 0.05;
};

/// A key on a control that counts by its position, the trainee's clicks, and what follows.
struct KeyCase {
    const char* what;
    const char* panel;
    const char* name;
    const char* position;
    /// A panel command of the step, before the key.
    const char* command;
    Clicks clicks;
    bool counts;
    /// The control's position afterwards, when the case looks at it.
    std::optional<double> reads;
};

void PrintTo(const KeyCase& key, std::ostream* out) {
    *out << key.what;
}

const KeyCase keyCases[] = {
    // The tilt knob's scale runs from 15 down to 15 up over 270 degrees, a ninth of one a step.
    {"tilt turned down twice reads 0, short of 10 up",
     "WX_RADAR",
     "tilt",
     "10",
     "",
     {0.2, 0.5, 2},
     false,
     0},
    {"tilt turned down by a degree of tilt reads -1",
     "WX_RADAR",
     "tilt",
     "-1",
     "",
     {0.2, 0.5, 9},
     true,
     -1},
    {"tilt's first click down does not meet a key below",
     "WX_RADAR",
     "tilt",
     "-15",
     "",
     {0.2, 0.5, 1},
     false,
     0},
    {"tilt's first click up does not meet a key below",
     "WX_RADAR",
     "tilt",
     "-10",
     "",
     {0.8, 0.5, 1},
     false,
     0},
    {"tilt turned down from 10 up to 9",
     "WX_RADAR",
     "tilt",
     "9",
     R"(user-set="10")",
     {0.2, 0.5, 9},
     true,
     9},
    {"tilt at DN 10 reads -10",
     "WX_RADAR",
     "tilt",
     "-10",
     R"(user-set="-9")",
     {0.2, 0.5, 9},
     true,
     -10},
    {"landing elevation a step past the key",
     "SERVICES",
     "ldg_elev",
     "1000",
     R"(user-set="1000")",
     {0.7, 0.7, 1},
     true,
     std::nullopt},
    {"landing elevation more than a step past the key",
     "SERVICES",
     "ldg_elev",
     "1000",
     R"(user-set="1020")",
     {0.7, 0.7, 1},
     false,
     std::nullopt},
    // A sprung switch and knob, clicked or held.
    {"sprung switch clicked to its rest",
     "SERVICES",
     "man_vs_ctl",
     "2",
     "",
     {0.5, 0.2, 1},
     true,
     std::nullopt},
    {"sprung switch held, then let go at its rest",
     "SERVICES",
     "man_vs_ctl",
     "2",
     "",
     {0.5, 0.2, 1, 0.6},
     true,
     2},
    {"sprung switch clicked down",
     "SERVICES",
     "man_vs_ctl",
     "3",
     "",
     {0.5, 0.8, 1},
     true,
     std::nullopt},
    {"sprung switch held down", "SERVICES", "man_vs_ctl", "3", "", {0.5, 0.8, 1, 0.6}, true, 2},
    {"sprung switch held up is not down",
     "SERVICES",
     "man_vs_ctl",
     "3",
     "",
     {0.5, 0.2, 1, 0.6},
     false,
     2},
    {"sprung knob clicked at its rest",
     "RUDDER_TRIM",
     "rudder_trim",
     "1",
     "",
     {0.8, 0.5, 1},
     true,
     std::nullopt},
    {"sprung knob held at its rest",
     "RUDDER_TRIM",
     "rudder_trim",
     "1",
     "",
     {0.8, 0.5, 1, 0.5},
     true,
     1},
    {"sprung knob held right", "RUDDER_TRIM", "rudder_trim", "2", "", {0.8, 0.5, 1, 0.5}, true, 1},
    {"sprung knob held left is not right",
     "RUDDER_TRIM",
     "rudder_trim",
     "2",
     "",
     {0.2, 0.5, 1, 0.5},
     false,
     1},
};

/// A step after the one looked at, which nothing in the test ends.
const QString waiting = R"(><key action="ELEC.gen1"/>)";

class KeysOnPositions : public testing::TestWithParam<KeyCase> {};

// A key that waits for a position counts at the end of the action that meets it, and only then:
// a signed knob by its signed value within a step, a sprung control at the position it was
// pushed to or at its rest, however long it was held.
TEST_P(KeysOnPositions, CountAtTheActionThatMeetsThem) {
    const KeyCase& key = GetParam();
    const QString element = QString("%1.%2").arg(key.panel, key.name);
    const QString command =
        *key.command ? QString(R"(<panel element="%1" %2/>)").arg(element, key.command) : "";
    DrillDeck deck({.steps = steps({QString(">%1<key action=\"%2\" position=\"%3\"/>")
                                        .arg(command, element, key.position),
                                    waiting})});
    deck.open(key.panel);
    const QString path = QString("panel:%1/%2").arg(key.panel, key.name);
    const auto& control = deck.get<INumericPosition>(path);
    for (int click = 0; click < key.clicks.count; ++click) {
        deck.move(path, key.clicks.fx, key.clicks.fy);
        deck.down();
        deck.wait(key.clicks.held);
        deck.up();
    }
    EXPECT_EQ(deck.step(), key.counts ? 1 : 0);
    if (key.reads) {
        // Where it rests once let go.
        deck.wait(0.5);
        EXPECT_EQ(control.position(), *key.reads);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, KeysOnPositions, testing::ValuesIn(keyCases),
                         [](const testing::TestParamInfo<KeyCase>& info) {
                             std::string name = info.param.what;
                             std::ranges::replace_if(
                                 name, [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

// A knob reports its value from the start, and a value that the drill sets is the one it reads.
TEST(KeysOnPositions, AKnobReadsTheValueThatTheDrillSets) {
    {
        DrillDeck deck;
        deck.open("SERVICES");
        EXPECT_FALSE(std::isnan(deck.get<INumericPosition>("panel:SERVICES/ldg_elev").position()));
        deck.open("WX_RADAR");
        EXPECT_EQ(deck.get<INumericPosition>("panel:WX_RADAR/tilt").position(), 0);
    }
    for (const char* value : {"2960", "5000", "-2000", "13999"}) {
        SCOPED_TRACE(value);
        DrillDeck deck(
            {.steps = steps({QString(R"(><panel element="SERVICES.ldg_elev" user-set="%1"/>)"
                                     R"(<key action="ELEC.gen1"/>)")
                                 .arg(value)})});
        deck.open("SERVICES");
        EXPECT_EQ(deck.get<INumericPosition>("panel:SERVICES/ldg_elev").position(),
                  QString(value).toDouble());
    }
}

/// The fire button and its guard, by their frames.
struct FireDeck {
    explicit FireDeck(const QString& drillSteps, const QString& phase = {})
        : deck({.steps = drillSteps, .defaultPhase = phase}) {
        deck.open("FIRE");
    }
    QString button() { return deck.get<FirePushButton>("panel:FIRE/eng1_fire").currentLabel(); }
    QString guard() {
        return deck.get<FirePushButtonGuard>("panel:FIRE/eng1_fire_guard").currentLabel();
    }
    void liftGuard() {
        deck.moveTo({});
        deck.move("panel:FIRE/eng1_fire_guard");
        deck.wait(confirmationSeconds);
    }

    DrillDeck deck;
};

const QString fireKey = R"(><key action="FIRE.eng1_fire"/>)";

// What the panel shows and what the drill counts agree: a press that slides off the button lets
// go of it, so it pops out and counts, and the guard stays open over it.
TEST(FireButton, PopsOutWhenThePressSlidesOff) {
    FireDeck fire(steps({fireKey, ">"}));
    fire.liftGuard();
    fire.deck.move("panel:FIRE/eng1_fire");
    fire.deck.down();
    fire.deck.wait(0.1);
    fire.deck.moveTo({800, 100});
    fire.deck.up();
    fire.deck.wait(0.5);
    EXPECT_EQ(fire.deck.step(), 1);
    EXPECT_EQ(fire.button(), FirePushButton::STATE_OFF_POPPED_OUT);
    EXPECT_EQ(fire.guard(), SwitchGuard::GUARD_OPEN);
}

// Once the button is out, no later key on it closes the guard over it. Restart puts the button
// back in, and only then closes the guard.
TEST(FireButton, KeepsItsGuardOpenOverAPoppedOutButton) {
    FireDeck fire(steps({fireKey, fireKey, ">"}));
    fire.liftGuard();
    fire.deck.click("panel:FIRE/eng1_fire");
    fire.deck.moveTo({800, 100});
    ASSERT_EQ(fire.deck.step(), 1);
    EXPECT_EQ(fire.button(), FirePushButton::STATE_OFF_POPPED_OUT);
    EXPECT_EQ(fire.guard(), SwitchGuard::GUARD_OPEN);
    fire.deck.click("desk/btnRestart");
    awaitDrill(fire.deck);
    fire.deck.open("FIRE");
    EXPECT_EQ(fire.button(), FirePushButton::STATE_OFF);
    EXPECT_EQ(fire.guard(), SwitchGuard::GUARD_CLOSED);
}

// A guard opens only for the control below it, and the table says so, so a drill's check warns
// of a key on one.
TEST(Guards, AreNoControlsForAKey) {
    EXPECT_FALSE(actionCanCount("OXYGEN", "guard1", AircraftVariant::EISII));
    EXPECT_TRUE(actionCanCount("OXYGEN", "mask_man_on", AircraftVariant::EISII));
}

// The QNH knob is a control like the others: a key can wait on it, and it turns the readout.
TEST(EfisPanel, TheQnhKnobTurnsTheReadoutForAKey) {
    for (const char* panel : {"CAPT_EFIS", "FO_EFIS"}) {
        SCOPED_TRACE(panel);
        DrillDeck deck(
            {.steps = steps({QString(R"(><key action="%1.qnhSelector"/>)").arg(panel), waiting})});
        deck.open(panel);
        const QString readout = QString("panel:%1/pressureSettingDisplay").arg(panel);
        const QStringList before = deck.texts(readout);
        deck.click(QString("panel:%1/qnhSelector").arg(panel), 0.8, 0.8);
        EXPECT_EQ(deck.step(), 1);
        EXPECT_NE(deck.texts(readout), before);
    }
}

} // namespace
} // namespace a320
