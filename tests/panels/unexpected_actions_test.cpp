/*
 * Runs each kind of control through drills that do not expect it, and checks that handling it
 * brings up one marker while the panel, the open page and the drill step stay as they were. The
 * subject and the situation choose the drill text. The panel is then written out as a map from
 * path to appearance, once before the actions and again after each one, and the maps must be
 * equal.
 */
#include "controls/lever.h"
#include "support/drill_deck.h"
#include "support/printers.h"
#include "trainer/confirmation.h"
#include "trainer/incorrect_tooltip.h"

#include <gtest/gtest.h>

namespace a320 {
namespace {

/// One control of each kind, with another control of its panel for a key that is not its own,
/// and a panel command that sets it.
struct Subject {
    const char* kind;
    const char* panel;
    const char* name;
    // Goes into the expected key in every situation but NoKey, so the step waits for a control
    // other than the one under test.
    const char* other;
    // An attribute with its value, placed as it stands in the panel element of the PanelCommand
    // drill.
    const char* command;
};

// The transponder's keys are not here: no drill can expect them, so they type a code at every
// click without a marker, as a crew sets a squawk whenever it is given one.
const Subject subjects[] = {
    {"push-button", "FIRE", "eng1_test", "eng2_test", R"(system-set="on")"},
    {"fault-light button", "ELEC", "gen1", "gen2", R"(user-set="on")"},
    {"guarded button", "ELEC", "idg1", "gen2", R"(system-set="on")"},
    {"fire push-button", "FIRE", "eng1_fire", "apu_fire", R"(user-set="on")"},
    {"two-position switch", "EVAC", "capt_and_purser", "command", R"(user-set="POSITION_2")"},
    {"three-position switch", "SERVICES", "strobe", "beacon", R"(user-set="POSITION_2")"},
    {"selector with steps", "ADIRS", "ir1_selector", "ir2_selector", R"(user-set="1")"},
    {"continuous knob", "SERVICES", "ldg_elev", "beacon", R"(user-set="3000")"},
    {"signed knob", "WX_RADAR", "tilt", "gain", R"(user-set="-5")"},
    {"knob without a scale", "CAPT_EFIS", "qnhSelector", "qnh_std", R"(user-set="10")"},
    {"sprung switch", "SERVICES", "man_vs_ctl", "beacon", R"(user-set="POSITION_3")"},
    {"sprung knob", "RUDDER_TRIM", "rudder_trim", "fwd", R"(user-set="2")"},
    {"lever", "GEAR_LEVER", "gear_lever", "gear_red_arrow", R"(user-set="GEAR_DOWN")"},
    {"thrust lever", "THRUST_LEVERS", "tl1", "tl2", R"(user-set="IDLE")"},
    {"engine master switch", "ENG_MASTER_SWITCHES", "eng1_master_switch", "eng2_master_switch",
     R"(user-set="OFF")"},
    {"light", "ADIRS", "ir1", "adr1", R"(system-set="on")"},
    {"gear triangle", "GEAR_IND_TERR", "lh_gear", "brk_fan", R"(system-set="on")"},
    {"fire light", "ENG_MASTER_SWITCHES", "eng1_fire", "eng_mode_sel", R"(system-set="on")"},
};

// The values index the array of names below, so both must keep the same order.
enum class Situation { NoKey, OtherKey, PanelCommand, AfterReset };
const char* const situations[] = {"NoKey", "OtherKey", "PanelCommand", "AfterReset"};

// GoogleTest finds these overloads through the namespace of the argument, so they have to stay
// beside the types they print.
void PrintTo(const Subject& subject, std::ostream* out) {
    *out << subject.kind;
}

void PrintTo(Situation situation, std::ostream* out) {
    *out << situations[static_cast<int>(situation)];
}

QString drillFor(const Subject& subject, Situation situation) {
    const QString panel = subject.panel;
    const QString otherKey = QString(R"(<key action="%1.%2"/>)").arg(panel, subject.other);
    switch (situation) {
    case Situation::NoKey:
        return steps({">"});
    // Both situations use the same drill; they differ only in the restart that the test clicks
    // before it opens the panel.
    case Situation::OtherKey:
    case Situation::AfterReset:
        return steps({">" + otherKey});
    case Situation::PanelCommand:
        // The command on the subject stands before the key for the other control, within the same
        // step. The control has thus been named by the step without being the one it expects.
        return steps(
            {QString(R"(><panel element="%1.%2" %3/>)").arg(panel, subject.name, subject.command) +
             otherKey});
    }
    return {};
}

/// Where each part of the panel stands and what it shows, markers and confirmations aside.
void describe(const DisplayObject& object, const QString& path, std::map<QString, QString>& out) {
    // Returns before anything is recorded, so a marker still on the panel cannot make two
    // snapshots differ, and neither can its children.
    if (dynamic_cast<const IncorrectTooltip*>(&object) ||
        dynamic_cast<const ConfirmationTooltip*>(&object))
        return;
    // Numbers are written with six significant digits, so 123.4567 becomes 123.457 and a smaller
    // shift goes unseen.
    QString text = QString("%1 %2 %3 %4 %5")
                       .arg(object.x())
                       .arg(object.y())
                       .arg(object.rotation())
                       .arg(object.scaleY())
                       .arg(object.visible());
    if (const auto* clip = dynamic_cast<const Clip*>(&object))
        text += " frame " + QString::number(clip->currentFrame());
    if (const auto shown = object.shownText())
        text += " text " + *shown;
    if (const auto tint = object.tintInForce())
        text += " tint " + QString::number(*tint);
    if (const auto* field = dynamic_cast<const TextField*>(&object))
        text += " colour " + QString::number(field->colour());
    out[path] = text;
    const auto* sprite = dynamic_cast<const Sprite*>(&object);
    if (!sprite)
        return;
    // Numbers siblings that share a name: two children called "lamp" get the keys "/lamp#0" and
    // "/lamp#1". Without the number the second would overwrite the first in the map.
    std::map<QString, int> seen;
    for (const DisplayObject* child : sprite->children())
        describe(*child, path + '/' + child->name() + '#' + QString::number(seen[child->name()]++),
                 out);
}

std::map<QString, QString> looks(const DisplayObject& panel) {
    std::map<QString, QString> out;
    describe(panel, {}, out);
    return out;
}

// Counts direct children only; a marker nested deeper in the panel would not be found.
long markers(const Panel& panel) {
    return std::ranges::count_if(panel.children(), [](const DisplayObject* child) {
        return dynamic_cast<const IncorrectTooltip*>(child) != nullptr;
    });
}

class UnexpectedActions : public testing::TestWithParam<std::tuple<Subject, Situation>> {};

// Whatever the kind of control, and however the drill came to this step, a press, a drag or a
// hover on a control that the step does not expect shows the marker and moves nothing.
TEST_P(UnexpectedActions, ShowTheMarkerAndMoveNothing) {
    const auto& [subject, situation] = GetParam();
    DrillDeck deck({.steps = drillFor(subject, situation)});
    if (situation == Situation::AfterReset) {
        deck.click("desk/btnRestart");
        awaitDrill(deck);
    }
    deck.open(subject.panel);
    const auto& panel = deck.get<Panel>(QString("panel:") + subject.panel);
    const QString path = QString("panel:%1/%2").arg(subject.panel, subject.name);
    const auto& control = deck.get<PanelControl>(path);
    // A lever is gripped by its handle graphic, any other control by its own centre.
    const auto* lever = dynamic_cast<const Lever*>(&control);
    const DisplayObject& held =
        lever ? static_cast<const DisplayObject&>(lever->handleGraphic()) : control;
    // Works out the centre at each call, so every action aims at where the part stands at that
    // moment.
    const auto grip = [&] { return held.stageBounds().center(); };
    const int step = deck.step();
    // The same pause comes before the later snapshots, so both sides of the comparison are taken
    // after an equal rest.
    deck.wait(1.1);
    const auto before = looks(panel);

    long shown = 0;
    // Counts the markers while the button is still down and before any wait, so the marker has to
    // come with the press itself and not with the release.
    const auto press = [&] {
        deck.down();
        shown = markers(panel);
    };
    // Each ends where it began, on the control, so that the release lands on it too.
    const struct {
        const char* name;
        std::function<void()> act;
    } actions[] = {
        {"press",
         [&] {
             deck.moveTo(grip());
             press();
             deck.wait(0.05);
             deck.up();
         }},
        {"drag",
         [&] {
             deck.moveTo(grip());
             press();
             deck.wait(0.7);
             // The offsets from the grip run 6, 12, -6 and 0, which pulls the control both ways
             // and brings the pointer back to its start.
             for (const double dy : {6, 6, -18, 6}) {
                 deck.moveBy({0, dy});
                 deck.wait(0.05);
             }
             deck.up();
         }},
        {"hover, then drag",
         [&] {
             // Moves to a default point first, so that the next move arrives on the control anew
             // and the long wait counts as a hover.
             deck.moveTo({});
             deck.moveTo(grip());
             deck.wait(2.5);
             press();
             deck.moveBy({0, 12});
             deck.moveBy({0, -12});
             deck.up();
         }},
    };
    // The actions share one deck and one first snapshot, so a change left by an earlier action
    // also fails the later ones. Exactly one marker is wanted each time, so markers must not pile
    // up either.
    for (const auto& [name, act] : actions) {
        SCOPED_TRACE(name);
        act();
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(deck.openPanel(), subject.panel);
        EXPECT_EQ(deck.step(), step);
        // Takes the pointer off the control before the comparison, since the first snapshot was
        // taken before any action had moved it there.
        deck.moveTo({});
        deck.wait(1.1);
        EXPECT_EQ(looks(panel), before);
    }
}

std::string caseName(const testing::TestParamInfo<UnexpectedActions::ParamType>& info) {
    const auto& [subject, situation] = info.param;
    std::string name = std::string(situations[static_cast<int>(situation)]) + "_" + subject.panel +
                       "_" + subject.name;
    // GoogleTest accepts only letters, digits and underscores in these names, and they must be
    // unique. The first subject without a key gives "NoKey_FIRE_eng1_test".
    std::ranges::replace_if(
        name, [](char c) { return !std::isalnum(c); }, '_');
    return name;
}

// Pairs all 18 subjects with all four situations, which makes 72 tests.
INSTANTIATE_TEST_SUITE_P(EveryKind, UnexpectedActions,
                         testing::Combine(testing::ValuesIn(subjects),
                                          testing::Values(Situation::NoKey, Situation::OtherKey,
                                                          Situation::PanelCommand,
                                                          Situation::AfterReset)),
                         caseName);

} // namespace
} // namespace a320
