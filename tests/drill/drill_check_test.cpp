/*
 * Tests the check that searches a drill's XML for names, values and structure that would not work
 * as written. A well-made drill is held as text, a table row swaps one piece of it, and the edited
 * drill goes straight through DrillCheck on a deck that the suite shares. A Mistake row must give
 * its expected finding under the right file name, and a Sound row must give none. The later tests
 * go through the real loader instead: first the bundled drills in three variants, then a faulty
 * drill whose finding must reach the log, the loader's list and, in debug mode, a box on the desk.
 */
#include "app/debug/debug_tools.h"
#include "drill/drill_check.h"
#include "drill/xml_drill_manager.h"
#include "support/drill_deck.h"
#include "support/files.h"
#include "support/printers.h"

#include <QDir>
#include <gmock/gmock.h>

namespace a320 {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

/// A drill that breaks no rule: each case below changes one thing in it.
struct Drill {
    // The table rows look up pieces of this text word for word, spacing and quotes included, so an
    // edit here can leave a row with nothing to replace. Step numbers equal the steps' places, 0
    // to 5. Steps 0 to 4 each have a key to wait for; step 5 has none and ends the drill with
    // complete="true".
    QString steps = R"(
        <drill step="0"><key action="PLAY"/><help_box help_text="Press Play."/></drill>
        <drill step="1">
            <panel element="ELEC.gen1" system-set="on"/>
            <key action="ELEC.gen1" system-response="off"/>
            <help_box help_text="GEN 1."/><info_box type="1" gotoFrame="1" text="Info."/>
        </drill>
        <drill step="2"><key action="CAPT_EFIS.nd_mode" position="2"/><help_box help_text="ND."/></drill>
        <drill step="3" delay="2"><key action="FMGC.init"/><help_box help_text="INIT."/></drill>
        <drill step="4"><key action="FMGC.lskL.wpt1" scratchpad=""/><help_box help_text="List."/></drill>
        <drill step="5"><help_box help_text="Done." complete="true"/></drill>)";
    // One <graphics> stands here for each step, in the same order. Step 4 must write the row wpt1,
    // because the key FMGC.lskL.wpt1 of the same step counts only if some graphics step writes
    // that row. Step 1 already sends two lines to ECAM_text, which the line-count rows build on.
    QString graphics = R"(
        <graphics step="0"/>
        <graphics step="1"><screen name="EWD">
            <element name="ECAM_text" property="addColourText" value="ELEC GEN 1 FAULT" color="AMBER"/>
            <element name="ECAM_text" property="addColourText" value=" -GEN 1.....OFF" color="CYAN"/>
        </screen></graphics>
        <graphics step="2"><screen name="CAPT_ND" gotoFrame="2"/></graphics>
        <graphics step="3"><screen name="SD" selectedScreen="ELEC">
            <element name="DC_BUS1" property="gotoFrame" value="GREEN"/>
        </screen></graphics>
        <graphics step="4"><screen name="FMGC" page="FPLN">
            <element name="wpt1.WAYPOINT" property="text" value="EHAM"/>
        </screen></graphics>
        <graphics step="5"/>)";
    // What is set before the drill starts. The rows for Phase swap either the screen name or the
    // whole gen1 panel command for another control's.
    QString phase =
        R"(<screen name="EWD"><element name="FOB" property="text" value="6240"/></screen>
        <panel element="ELEC.gen1" user-set="on"/>)";
    // Goes after </steps> but still inside <main>, which is where a <recall> block belongs. It is
    // empty in the well-made drill, so rows for it append instead of replacing.
    QString extra;
    /// A parallel drill 1, checked when there is one.
    QString parallel;
};

// The order matters, because the values serve as indexes: both parameterised tests use them to
// pick a field of Drill, and the mistake test also to pick a file name. A value that is added or
// moved here needs the same change in those three arrays.
enum Part { Steps, Graphics, Phase, Extra, Parallel };

/// `count` lines of an ECAM column, each of its own text.
QString ecamLines(const char* name, int count) {
    QString lines;
    for (int line = 0; line < count; ++line)
        lines += QString(R"(<element name="%1" property="addColourText" value=" -LINE %2" )"
                         R"(color="CYAN"/>)")
                     .arg(name)
                     .arg(line);
    return lines;
}

/// One change to the well-made drill, and what the finding must say.
struct Mistake {
    // Becomes part of the gtest name, so it must be unique in the table and hold letters, digits
    // and underscores only.
    const char* name;
    Part part;
    // Must occur in the chosen part exactly as written; the first occurrence is the one replaced.
    // Empty means that there is nothing to replace and `to` is appended.
    QString from;
    QString to;
    // A piece of the expected finding, not the whole of it. The test checks the leading file name
    // separately, so a row need not repeat it.
    QString finding;
};

// One edit may cause several findings, and a row asks for just one of them. WrongControl and
// DeadKeyNoDelay make the same edit, gen1 to gen_1: the first looks for the unknown control, the
// second for the step that can then never end. Rows whose `from` stops in the middle of a tag rely
// on the rest of the well-made text to close it, so `to` must leave the quotes and brackets
// balanced, unless broken structure is the point.
const Mistake mistakes[] = {
    // Names that bind to nothing.
    {"WrongPanelId", Steps, R"(key action="ELEC.gen1")", R"(key action="ELECTRIC.gen1")",
     "step 1: key \"ELECTRIC.gen1\": there is no panel ELECTRIC"},
    {"WrongControl", Steps, R"(key action="ELEC.gen1")", R"(key action="ELEC.gen_1")",
     "ELEC has no control \"gen_1\": nothing counts the key; did you mean gen1?"},
    {"WrongCase", Steps, R"(key action="ELEC.gen1")", R"(key action="ELEC.GEN1")",
     "ELEC has no control \"GEN1\": nothing counts the key; did you mean gen1?"},
    {"WrongMcduCase", Steps, "FMGC.init", "FMGC.LSK1L",
     "the MCDU has no key \"LSK1L\": nothing counts the key; did you mean lsk1L?"},
    {"Light", Steps, "CAPT_EFIS.nd_mode\" position=\"2\"", "ENG_MASTER_SWITCHES.eng1_fire\"",
     "key \"ENG_MASTER_SWITCHES.eng1_fire\": it is a light that takes no press"},
    {"N1ModeOutsideIae", Steps, "CAPT_EFIS.nd_mode\" position=\"2\"", "ENG.n1_mode1\"",
     "ENG.n1_mode1 is not on the panel of this variant (EISII)"},
    {"WrongCommandControl", Steps, R"(panel element="ELEC.gen1")", R"(panel element="ELEC.gen_1")",
     "panel \"ELEC.gen_1\": ELEC has no control \"gen_1\": the command sets nothing; did you mean "
     "gen1?"},
    {"CommandOutsideIae", Phase, R"(panel element="ELEC.gen1")", R"(panel element="ENG.n1_mode1")",
     "panel \"ENG.n1_mode1\": ENG.n1_mode1 is not on the panel of this variant (EISII)"},
    {"WrongEventName", Graphics, R"(color="CYAN"/>)",
     R"(color="CYAN" eventName="ELEC.gen_1" system-state="ON"/>)",
     "eventName=\"ELEC.gen_1\": ELEC has no control \"gen_1\""},
    {"WrongScreenObject", Graphics, R"(name="DC_BUS1")", R"(name="DC_BUS_1")",
     "ELEC has no object \"DC_BUS_1\""},
    {"EcamTextMisspelt", Graphics, R"(name="ECAM_text" property="addColourText" value="ELEC)",
     R"(name="ECAM_txt" property="addColourText" value="ELEC)",
     "EWD has no object \"ECAM_txt\": the command does nothing; did you mean ECAM_text?"},
    {"EcamTextInnerName", Graphics, R"(name="ECAM_text" property="addColourText" value="ELEC)",
     R"(name="ecamText" property="addColourText" value="ELEC)",
     "element \"ecamText\": ecamText is the inner name of ECAM_text, ECAM_memo, "
     "ECAM_memo_abnormal, ECAM_memo_normal, through which its lines are written: this one "
     "writes none"},
    {"WrongMcduPage", Graphics, R"(page="FPLN")", R"(page="F-PLN")",
     "the MCDU has no page \"F-PLN\""},
    {"WrongListCell", Graphics, "wpt1.WAYPOINT", "wpt1.WPT",
     "a row of the list of FPLN has no cell \"WPT\": the cells are"},
    {"WrongScreen", Graphics, R"(screen name="EWD")", R"(screen name="ewd")",
     "a graphics step's screen is one of EWD"},
    {"WrongSdPage", Graphics, R"(selectedScreen="ELEC")", R"(selectedScreen="ELECTRIC")",
     "there is no SD page \"ELECTRIC\""},
    {"WrongPhaseScreen", Phase, R"(screen name="EWD")", R"(screen name="Ewd")",
     "default_flight_phase.xml: screen \"Ewd\": it names no screen: its elements are passed over; "
     "did you mean EWD?"},
    {"WrongCommand", Graphics, R"(property="gotoFrame")", R"(property="goto")",
     "property=\"goto\" is no command"},
    {"ListRowNotWritten", Steps, "FMGC.lskL.wpt1", "FMGC.lskL.wpt9",
     "step 4: key \"FMGC.lskL.wpt9\": the page FPLN has a list, and no graphics step writes its "
     "row \"wpt9\": nothing counts the key; did you mean wpt1?"},
    {"ListKeyWithoutScratchpad", Steps, R"(FMGC.lskL.wpt1" scratchpad="")", R"(FMGC.lskL.wpt1")",
     "a key beside a line or a row of a list counts only with a scratchpad attribute: nothing "
     "counts the key; write scratchpad=\"\""},
    {"LineKeyWithoutLine", Steps, R"(FMGC.init")", R"(FMGC.lskL.x9" scratchpad="")",
     "step 3: key \"FMGC.lskL.x9\": away from a list the key picks a line by the last character "
     "of \"x9\", and there is no line 9"},
    {"LineKeyWithText", Steps, R"(FMGC.init")", R"(FMGC.lskR.x2" scratchpad="ABC")",
     "away from a list a key beside a line counts only with scratchpad=\"\""},
    {"CommandTheObjectDoesNotTake", Graphics, R"(property="addColourText" value=" -GEN 1.....OFF")",
     R"(property="pointerPosition" value="3")",
     "graphics 1: screen \"EWD\": element \"ECAM_text\": ECAM_text takes no pointerPosition, "
     "which may undo what it shows: it takes gotoFrame, gotoAndPlay, play, addColourText"},
    // Values that cannot be read or met.
    {"PositionNamed", Steps, R"(position="2")", R"(position="ARC")",
     "position \"ARC\" is no number: the knob takes 0 to 4"},
    {"PositionBetween", Steps, R"(position="2")", R"(position="2.5")",
     "\"2.5\" lies between two positions"},
    {"PositionBeyond", Steps, R"(position="2")", R"(position="7")",
     "\"7\" is no position: the knob takes 0 to 4"},
    {"LeverDetentMisspelt", Steps, "CAPT_EFIS.nd_mode\" position=\"2\"",
     "FLAP_LEVER.flap_lever\" position=\"FLAP_5\"",
     "position \"FLAP_5\" is no detent: the lever takes FLAP_0, FLAP_1, FLAP_2, FLAP_3, "
     "FLAP_FULL, so the key never counts"},
    {"MasterSwitchDetentMisspelt", Steps, "CAPT_EFIS.nd_mode\" position=\"2\"",
     "ENG_MASTER_SWITCHES.eng1_master_switch\" position=\"OF\"",
     "\"OF\" is no detent: the lever takes ON, OFF"},
    {"LeverWithoutPosition", Steps, "CAPT_EFIS.nd_mode\" position=\"2\"",
     "ENG_MASTER_SWITCHES.eng1_master_switch\"",
     "position is missing, and the lever always stands at a detent: write position=\"ON\""},
    {"KnobWithoutPosition", Steps, R"(action="CAPT_EFIS.nd_mode" position="2")",
     R"(action="CAPT_EFIS.nd_mode")",
     "step 2: key \"CAPT_EFIS.nd_mode\": position is missing, which is read as 0: the key counts "
     "only with the knob at 0; write position=\"N\", N from 0 to 4"},
    {"AltitudeAboveTheTape", Steps, R"(key action="ELEC.gen1")",
     R"(key c_type="CONDITIONAL" screen="CAPT_PFD" element="altimeter_tape" value="44000" action="ELEC.gen1")",
     "value=\"44000\" is beyond the altimeter_tape, which shows 0 to 43000 ft: the key is never "
     "armed"},
    {"DelayWithUnit", Steps, R"(delay="2")", R"(delay="4s")",
     "step 3: delay=\"4s\" is no number of seconds"},
    {"DelayWithComma", Steps, R"(delay="2")", R"(delay="3,5")", "write a decimal point"},
    {"DelayNegative", Steps, R"(delay="2")", R"(delay="-2")", "delay=\"-2\" is negative"},
    {"ColourInLowerCase", Graphics, R"(color="AMBER")", R"(color="amber")",
     "color=\"amber\" is none of our colours"},
    {"TimeWithUnit", Graphics, R"(value="GREEN"/>)", R"(value="GREEN" time="2s"/>)",
     "time=\"2s\" is no number of seconds"},
    {"Ease", Graphics, R"(value="GREEN"/>)", R"(value="GREEN" ease="Quad.out"/>)",
     "ease=\"Quad.out\" is no ease"},
    {"NdMode", Graphics, R"(gotoFrame="2")", R"(gotoFrame="6")", "is no mode of the ND"},
    {"Sound", Steps, R"(system-set="on"/>)", R"(system-set="on" sound="DING"/>)",
     "sound=\"DING\" is no sound"},
    {"FlagInCapitals", Steps, R"(delay="2")", R"(delay="2" forced-delay="TRUE")",
     "forced-delay=\"TRUE\" counts as false"},
    {"FlightDeckInCapitals", Steps, R"(<drill step="1">)",
     R"(<drill step="1" flightdeck="DISABLE">)",
     "step 1: flightdeck=\"DISABLE\" leaves the flight deck enabled: only disable, in lower case, "
     "counts"},
    {"CompleteInCapitals", Steps, R"(complete="true")", R"(complete="TRUE")",
     "step 5: complete=\"TRUE\" does not show the drill as complete: only true, in lower case"},
    {"InfoBoxType", Steps, R"(type="1")", R"(type=" 1")", "fills no box"},
    // What the format does not have.
    {"DrillMisspelt", Steps,
     R"(<drill step="5"><help_box help_text="Done." complete="true"/></drill>)",
     R"(<dril step="5"><help_box help_text="Done." complete="true"/></dril>)",
     "<dril> is no element of <steps>, which is passed over; did you mean drill?"},
    {"HelpBoxMisspelt", Steps, R"(<help_box help_text="ND."/>)", R"(<helpbox help_text="ND."/>)",
     "<helpbox> is no element of <drill>"},
    {"HelpBoxMissing", Steps, R"(<help_box help_text="ND."/>)", "",
     "step 2: the step has no <help_box>"},
    {"ActionMisspelt", Steps, R"(key action="ELEC.gen1")", R"(key actoin="ELEC.gen1")",
     "<key> has no attribute actoin, which is passed over; did you mean action?"},
    {"StepMisspelt", Steps, R"(<drill step="2">)", R"(<drill stp="2">)",
     "<drill> has no attribute stp"},
    {"SystemSetMisspelt", Steps, R"(system-set="on")", R"(sytem-set="on")",
     "it has no parameter sytem-set, which is passed over; did you mean system-set?"},
    {"ScratchpadCase", Steps, R"(scratchpad="")", R"(scratchPad="")",
     "<key> has no attribute scratchPad, which is passed over; did you mean scratchpad?"},
    {"StepFirstAttribute", Steps, R"(<drill step="3" delay="2">)", R"(<drill delay="2" step="3">)",
     "its first attribute is delay"},
    // Steps, Play and recall.
    {"NoPlay", Steps, R"(<key action="PLAY"/>)", "", "step 0 has no <key action=\"PLAY\"/>"},
    {"KeyAfterPlay", Steps, R"(<key action="PLAY"/>)",
     R"(<key action="PLAY"/><key action="ELEC.gen1"/>)",
     "keys after PLAY in a step are never armed"},
    {"PanelOutOfReach", Steps, R"(<drill step="1">)", R"(<drill step="1" flightdeck="disable">)",
     "step 1: key \"ELEC.gen1\": flightdeck=\"disable\" keeps the overview from opening ELEC"},
    {"NoKeyNoDelay", Steps, R"(<key action="CAPT_EFIS.nd_mode" position="2"/>)", "",
     "step 2: the step can never end: it has no key and no delay"},
    {"DeadKeyNoDelay", Steps, R"(key action="ELEC.gen1")", R"(key action="ELEC.gen_1")",
     "step 1: the step can never end: key \"ELEC.gen_1\" can never count"},
    {"StepNumberOff", Steps, R"(<drill step="2">)", R"(<drill step="3">)",
     "step 2 (step=\"3\"): its step=\"3\" is not its place, 2"},
    {"RecallPastTheEnd", Extra, "", R"(<recall><recall step="9"/></recall>)",
     "recall: step=\"9\" is past the end: the drill's steps are 0 to 5"},
    {"RecallUnderRoot", Extra, "", R"(<recall step="2"/>)", "a recall entry goes inside <recall>"},
    {"RecallInSteps", Steps, R"(<drill step="0">)", R"(<recall step="2"/><drill step="0">)",
     "<recall> inside <steps> is passed over, and the RCL key is then never armed: put it after "
     "</steps>"},
    {"RecallGraphicsEarly", Graphics, R"(<graphics step="2">)", R"(<graphics step="RECALL">)",
     "graphics 2: it is marked RECALL but stands at place 2"},
    {"TooManyLines", Graphics, R"(value=" -GEN 1.....OFF" color="CYAN"/>)",
     QString(R"(value=" -GEN 1.....OFF" color="CYAN"/>)") + ecamLines("ECAM_text", 6),
     "graphics 1: 8 lines for ECAM_text, and the EWD shows 7"},
    {"TooManyStatus2Lines", Graphics, R"(<graphics step="5"/>)",
     R"(<graphics step="5"><screen name="SD" selectedScreen="STATUS2">)" +
         ecamLines("STATUS_main", 21) + "</screen></graphics>",
     "graphics 5: 21 lines for STATUS_main, and the STATUS2 shows 20"},
    // Smaller silences.
    {"UserSetMisspelt", Phase, R"(user-set="on")", R"(user-set="onn")",
     "panel \"ELEC.gen1\": user-set=\"onn\" is neither on nor off, in lower case: it sets off"},
    {"SwitchPositionMissing", Phase, R"(<panel element="ELEC.gen1" user-set="on"/>)",
     R"(<panel element="SERVICES.nose" user-set="POSITION_4"/>)",
     "user-set=\"POSITION_4\" is no position, and leaves the switch where it is: it takes"},
    {"SystemSetOnAKeyWithoutLight", Steps, R"(<panel element="ELEC.gen1" system-set="on"/>)",
     R"(<panel element="ECAM_SWITCHING.rcl" system-set="on"/>)",
     "panel \"ECAM_SWITCHING.rcl\": it takes no system-set: it has no light for it"},
    {"InfoBoxSpeaker", Steps, R"(gotoFrame="1")", R"(gotoFrame="9")",
     "step 1: <info_box gotoFrame=\"9\"> names no speaker: 1 INFO"},
    {"ParallelWithoutFile", Steps, R"(<drill step="1">)", R"(<drill step="1" parallel2="true">)",
     "step 1: parallel2=\"true\" starts parallel drill 2, and <files> names no parallel_drill2"},
    {"ParallelInParallel", Parallel, "",
     R"(<drill step="1" parallel1="true"><key action="ELEC.gen1"/></drill>)",
     "parallel1.xml: step 1: a parallel drill starts no other: parallel1 is passed over"},
    {"ParallelStepPlace", Parallel, "",
     R"(<drill step="1"><key action="ELEC.gen1"/><info_box type="1" text="x"/></drill>)",
     "parallel1.xml: step 1: a parallel drill shows no <info_box>"},
    {"ParallelStepNumber", Parallel, "",
     R"(<drill step="1" delay="1"/><drill step="3" delay="1"/><drill step="3" delay="1"/>)",
     "parallel1.xml: step 2 (step=\"3\"): its step=\"3\" is not its place, 2"},
    {"UserSetOnAKnobWithoutAScale", Phase, R"(<panel element="ELEC.gen1" user-set="on"/>)",
     R"(<panel element="CAPT_EFIS.qnhSelector" user-set="1020"/>)",
     "user-set=\"1020\" does nothing: the knob has no scale"},
    {"SystemSetOnALever", Phase, R"(<panel element="ELEC.gen1" user-set="on"/>)",
     R"(<panel element="FLAP_LEVER.flap_lever" system-set="on"/>)",
     "it takes no system-set: it has no light for it"},
    {"SystemResponseOnALever", Steps, R"(<key action="CAPT_EFIS.nd_mode" position="2"/>)",
     R"(<key action="FLAP_LEVER.flap_lever" position="FLAP_1" system-response="on"/>)",
     "it takes no system-response: it has no light for it"},
    {"PointerPositionNoNumber", Graphics, R"(property="gotoFrame" value="GREEN")",
     R"(property="pointerPosition" value="abc")", "pointerPosition value=\"abc\" is no number"},
    {"UnpairedUnderline", Graphics, R"(value="ELEC GEN 1 FAULT")", R"(value="uELEC GEN 1 FAULT")",
     "value=\"uELEC GEN 1 FAULT\" has a u without its partner"},
    {"EcamTextInLowerCase", Graphics, R"(value="ELEC GEN 1 FAULT")",
     R"(value="uELECu Gen 1 fault")",
     "has lower-case letters, and a u, m, s or b among them is taken for a marker"},
};

// gtest finds this through the argument's namespace, so it has to stay beside Mistake. Without it
// a failing case would print the struct as raw bytes.
void PrintTo(const Mistake& mistake, std::ostream* out) {
    *out << mistake.name;
}

// Base of the direct tests. It holds no state per test: the tests differ only in the Drill they
// pass to findings().
class CheckFixture : public testing::Test {
protected:
    // The deck is built once for a whole suite, not for each of the many table rows. The plain,
    // mistake and silence suites each build their own in turn through this one pointer.
    static void SetUpTestSuite() { deck_ = new DrillDeck(); }
    // Clearing the pointer along with the delete leaves nothing dangling for the next suite, which
    // sets it again.
    static void TearDownTestSuite() { delete std::exchange(deck_, nullptr); }

    /// What the check finds in a drill, read as the loader hands its files over.
    static QStringList findings(const Drill& drill) {
        // A new check for each call keeps one drill's findings out of the next, although the
        // context comes from the shared deck.
        DrillCheck check(deck_->trainer().drillRunners.context);
        // Comes before any file is handed over; the findings are read only after the last one.
        // Some need two files at once: whether the key for wpt9 in the steps can count depends on
        // the rows that the graphics write.
        check.begin();
        // The name given with each file is the one that its findings start with, so it must match
        // the prefixes listed in the mistake test.
        check.mainDrill(
            "main.xml",
            XmlMainDrill(
                ("<main><steps>" + drill.steps + "</steps>" + drill.extra + "</main>").toUtf8()));
        // The text has to be wrapped in a root element, as the Drill fields hold only what goes
        // inside it. The root's name differs from file to file.
        check.graphicControl(
            "main_graphic_control.xml",
            XmlGraphicControl(("<control>" + drill.graphics + "</control>").toUtf8()));
        check.defaultPhase("default_flight_phase.xml",
                           XmlDefaultPhase(("<phase>" + drill.phase + "</phase>").toUtf8()));
        // Most cases have no parallel drill and skip this. Where there is one, its places count
        // from 1 and not from 0: with step="1", "3", "3" the second step is reported, as its place
        // is 2, while the third stands where its number says.
        if (!drill.parallel.isEmpty())
            check.parallelDrill(
                "parallel1.xml",
                XmlParallelDrill(("<main><steps>" + drill.parallel + "</steps></main>").toUtf8()),
                1);
        return check.findings();
    }

    // Owned here and valid only between SetUpTestSuite and TearDownTestSuite, so nothing outside a
    // running test may use it.
    static DrillDeck* deck_;
};

DrillDeck* CheckFixture::deck_ = nullptr;

// Adds the table row to the shared deck; each Mistake runs as a test of its own.
class DrillCheckTest : public CheckFixture, public testing::WithParamInterface<Mistake> {};

// The ground for both tables. If the unchanged drill had findings of its own, a mistake row could
// pass without its edit having caused anything, and the silence rows would all fail.
TEST_F(CheckFixture, FindsNothingInAWellMadeDrill) {
    EXPECT_THAT(findings({}), IsEmpty());
}

// Applies one row to a fresh copy of the well-made drill, then looks for a finding that names both
// the right file and the expected text.
TEST_P(DrillCheckTest, NamesTheFileTheStepAndTheNameAtFault) {
    const Mistake& mistake = GetParam();
    Drill drill;
    // In the order of Part, which indexes it.
    QString* part[] = {&drill.steps, &drill.graphics, &drill.phase, &drill.extra, &drill.parallel};
    // A reference into the local drill, so the edit below is what findings() gets to see.
    QString& text = *part[mistake.part];
    // Used by rows for Extra and Parallel, which start out empty: for RecallPastTheEnd the whole
    // <recall> block becomes the part's text.
    if (mistake.from.isEmpty())
        text += mistake.to;
    else {
        // Stops a row that no longer fits the well-made text. Otherwise the drill would be checked
        // unedited, and the failure would seem to lie in the check.
        ASSERT_TRUE(text.contains(mistake.from)) << mistake.from.toStdString();
        // Replacing by position changes the first match only, where a replace by text would change
        // them all; a row thus stays a single change.
        text.replace(text.indexOf(mistake.from), mistake.from.size(), mistake.to);
    }
    // Also in the order of Part. Extra has main.xml again, since its text is put into the main
    // drill.
    const QString file[] = {"main.xml: ", "main_graphic_control.xml: ",
                            "default_flight_phase.xml: ", "main.xml: ", "parallel1.xml: "};
    const QStringList found = findings(drill);
    // Any finding may match, because one edit can bring several. Both conditions must hold for the
    // same finding: the right text reported under another file does not pass. On a failure the
    // whole list is printed, which shows how a message was reworded.
    EXPECT_TRUE(std::ranges::any_of(found, [&](const QString& finding) {
        return finding.startsWith(file[mistake.part]) && finding.contains(mistake.finding);
    })) << found.join("\n").toStdString();
}

// Names each case after its row, so a failure ends in, say, /WrongPanelId instead of a number.
INSTANTIATE_TEST_SUITE_P(OneChange, DrillCheckTest, testing::ValuesIn(mistakes),
                         [](const auto& info) { return std::string(info.param.name); });

/// One change to the well-made drill that plays as the author means, so the check keeps silent.
struct Sound {
    // Held to the same rules as the name of a Mistake.
    const char* name;
    Part part;
    // Must occur in the part. This table has no appending case, so it cannot be left empty to add
    // text.
    QString from;
    QString to;
};

// Several rows are the near side of a mistake above: 43000 is the top of the tape where 44000 is
// beyond it, and flap_1 passes in lower case where FLAP_5 is no detent. SameEcamLineRepeated
// repeats the end of an element seven times, then puts a new element's opening into each join,
// found as "/>v". With the fault line this makes 8 lines, over the limit of 7, but only 2
// different texts.
const Sound sounds[] = {
    // The warning column shows a text once, however often a step sends it.
    {"SameEcamLineRepeated", Graphics, R"(value=" -GEN 1.....OFF" color="CYAN"/>)",
     QString(R"(value=" -GEN 1.....OFF" color="CYAN"/>)")
         .repeated(7)
         .replace(R"(/>v)", R"(/><element name="ECAM_text" property="addColourText" v)")},
    {"LeverDetentInLowerCase", Steps, "CAPT_EFIS.nd_mode\" position=\"2\"",
     "FLAP_LEVER.flap_lever\" position=\"flap_1\""},
    {"ThrustLeverPercentage", Steps, "CAPT_EFIS.nd_mode\" position=\"2\"",
     "THRUST_LEVERS.tl1\" position=\"40\""},
    {"LineKeyAwayFromAList", Steps, R"(FMGC.init")", R"(FMGC.lskR.x2" scratchpad="")"},
    // Play shows again for a later step that waits for it.
    {"LatePlay", Steps, R"(<key action="CAPT_EFIS.nd_mode" position="2"/>)",
     R"(<key action="PLAY"/>)"},
    {"FireButtonReleased", Phase, R"(<panel element="ELEC.gen1" user-set="on"/>)",
     R"(<panel element="FIRE.eng1_fire" user-set="on"/>)"},
    {"AltitudeAtTheTop", Steps, R"(key action="ELEC.gen1")",
     R"(key c_type="CONDITIONAL" screen="CAPT_PFD" element="altimeter_tape" value="43000" action="ELEC.gen1")"},
};

void PrintTo(const Sound& sound, std::ostream* out) {
    *out << sound.name;
}

// A suite apart from the mistakes because its rows carry no expected text: the whole list of
// findings has to be empty.
class DrillCheckSilence : public CheckFixture, public testing::WithParamInterface<Sound> {};

// Guards against false alarms: unusual but working drills must pass without a word.
TEST_P(DrillCheckSilence, FindsNothing) {
    const Sound& sound = GetParam();
    Drill drill;
    QString* part[] = {&drill.steps, &drill.graphics, &drill.phase, &drill.extra, &drill.parallel};
    QString& text = *part[sound.part];
    // Matters more here than in the mistake test: a row that matched nothing would leave the
    // well-made drill as it was, and the test would pass without testing anything.
    ASSERT_TRUE(text.contains(sound.from)) << sound.from.toStdString();
    text.replace(text.indexOf(sound.from), sound.from.size(), sound.to);
    // Prints the edited part, since the findings alone do not show what the row turned it into.
    EXPECT_THAT(findings(drill), IsEmpty()) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(OneChange, DrillCheckSilence, testing::ValuesIn(sounds),
                         [](const auto& info) { return std::string(info.param.name); });

/// Loads a drill as the flight desk does, and gives what the check found in it.
QStringList findingsOnLoad(Deck& deck, const QString& drill) {
    // The manager belongs to the deck and is used for one drill after another by the
    // bundled-drills test.
    XmlDrillManager& loader = deck.trainer().xmlDrillManager;
    // Comes before each load, so that a drill does not start from the one loaded before it.
    loader.resetDrills();
    // Set by both callbacks. A load that fails therefore ends the wait at once and is reported
    // with its own error text, not as a timeout.
    bool done = false;
    loader.loadDrill(
        drill, [&](const XmlDrillEvent&) { done = true; },
        [&](const XmlDrillEvent& event) {
            ADD_FAILURE() << event.getErrorText().toStdString();
            done = true;
        });
    // The answer may come after loadDrill has returned, so the deck is kept running until then: at
    // most 100 waits of 0.01 s, one second in all.
    for (int tries = 0; tries < 100 && !done; ++tries)
        deck.wait(0.01);
    // An EXPECT, because gtest's ASSERT macros return without a value and cannot be used in a
    // function that returns one.
    EXPECT_TRUE(done) << drill.toStdString();
    return loader.findings();
}

// Runs once per aircraft variant, because the same drill can be right in one and wrong in another:
// a control such as ENG.n1_mode1 is not on every variant's panel.
class BundledDrillsCheck : public testing::TestWithParam<AircraftVariant> {};

TEST_P(BundledDrillsCheck, FindsNothing) {
    Deck deck({.variant = GetParam()});
    const QDir folder(Runtime::defaultDataDirectory() + "/XML");
    int drills = 0;
    for (const QString& drill : folder.entryList({"*.xml"})) {
        const QString text = QString::fromUtf8(readFile(folder.filePath(drill)));
        // Picks out the main drills by content: only a file with both <steps> and <files> is
        // loaded as one. The other XML files in the folder are passed over.
        if (!text.contains("<steps>") || !text.contains("<files>"))
            continue;
        ++drills;
        EXPECT_THAT(findingsOnLoad(deck, folder.filePath(drill)), IsEmpty()) << drill.toStdString();
    }
    // Keeps the test from passing on nothing. With a wrong folder or a filter that matches no
    // file, the loop would end without a single check.
    EXPECT_GE(drills, 6);
}

INSTANTIATE_TEST_SUITE_P(EveryVariant, BundledDrillsCheck,
                         testing::Values(AircraftVariant::EISI, AircraftVariant::EISII,
                                         AircraftVariant::ENH));

/// A drill with one mistake: its step 1 waits for a control that is not there.
DrillText mistaken() {
    // Each string continues the opening tag of its step, so it starts with the attributes or with
    // the closing bracket. The key in step 1 can never count, so the drill plays as far as step 1
    // and stays there.
    return {.steps = steps({R"(><key action="PLAY"/><help_box help_text="Play."/>)",
                            R"(><key action="ELEC.gen_1"/><help_box help_text="Never."/>)",
                            R"(><help_box help_text="End."/>)"}),
            .graphics = "<graphics/><graphics/><graphics/>"};
}

// Takes the run mode as its parameter: the finding is logged and listed in both modes, but shown
// on the desk in debug mode only.
class DrillCheckOnLoad : public testing::TestWithParam<RunMode> {};

TEST_P(DrillCheckOnLoad, TellsTheAuthorAndLeavesTheDrillAsItPlays) {
    const bool debug = GetParam() == RunMode::Debug;
    // Has to come before the deck is built, since the drill is loaded, and the finding logged,
    // while the deck is being constructed.
    testing::internal::CaptureStderr();
    DrillDeck deck(mistaken(), {.runMode = GetParam()});
    // Ends the capture as well as reading it, so output from the rest of the test goes to stderr
    // again.
    const QString log = QString::fromStdString(testing::internal::GetCapturedStderr());
    // The complete finding with its file name: the loader's list is searched for an equal entry,
    // not for a piece of one as in the log.
    const QString finding =
        R"(main.xml: step 1: key "ELEC.gen_1": ELEC has no control "gen_1": nothing counts the )"
        R"(key; did you mean gen1?)";
    EXPECT_THAT(log.toStdString(), HasSubstr(("Drill check: " + finding).toStdString()));
    EXPECT_TRUE(deck.trainer().xmlDrillManager.findings().contains(finding));
    // Only the author's run mode puts it on the screen.
    EXPECT_EQ(deck.texts("desk").join('\n').contains(finding), debug);

    // The finding must not hold up the drill. Play still ends step 0, and step 1 then waits for
    // its key as it would without the check.
    deck.click("desk/btnPlay");
    deck.wait(0.5);
    EXPECT_EQ(deck.step(), 1);
    if (debug) {
        // In release mode there is no finding on the desk, so there is nothing to close.
        deck.click("desk/drillFindings/closeBtn");
        EXPECT_FALSE(deck.find("desk/drillFindings").visible());
    }
}

INSTANTIATE_TEST_SUITE_P(RunModes, DrillCheckOnLoad,
                         testing::Values(RunMode::Release, RunMode::Debug));

class FindingsBox : public testing::Test {
protected:
    // The deck member is already built when this body runs; waiting here lets each test start with
    // the drill loaded.
    FindingsBox() { awaitDrill(deck); }

    // Looks the box up anew on each call, so no reference is held across the restart in the last
    // test.
    DisplayObject& box() { return deck.find("desk/drillFindings"); }

    // Debug is needed, as the findings are put on the desk in this mode only.
    DrillDeck deck{mistaken(), {.runMode = RunMode::Debug}};
};

// The box stands over the overhead panel's hotspots, and lets the author reach them as the
// desk's message boxes do.
TEST_F(FindingsBox, GivesWayToAPointerThatRestsOnAHotspotItCovers) {
    ASSERT_TRUE(box().shown());
    // The point is searched for, not written down, so the test goes on working if the box or the
    // hotspots move.
    std::optional<QPointF> covered;
    std::optional<QString> panel;
    auto& overview = dynamic_cast<Sprite&>(deck.find("desk/mcFlightDeckPanelSet"));
    for (DisplayObject* hotspot : overview.children()) {
        const auto* button = dynamic_cast<const Sprite*>(hotspot);
        const QRectF both = box().stageBounds() & hotspot->stageBounds();
        // Takes the first clickable hotspot whose overlap with the box is more than 8 wide and 8
        // high. The centre of that overlap is then over 4 from each of its edges, so the pointer
        // rests clearly on both.
        if (!covered && button && button->buttonMode() && both.width() > 8 && both.height() > 8) {
            covered = both.center();
            panel = hotspot->name();
        }
    }
    ASSERT_TRUE(covered) << "the box covers no hotspot";
    deck.moveTo(*covered);
    deck.wait(0.05);
    // The box must have faded under the resting pointer before the press; the press then has to go
    // through it.
    EXPECT_LT(box().alpha(), 0.5);
    deck.down();
    deck.wait(0.05);
    deck.up();
    // An open panel shows that the click reached the hotspot under the box. The panel's name was
    // set together with the point, so it can be read here.
    EXPECT_NE(deck.openPanel(), std::nullopt) << panel->toStdString();

    // The close button is part of the box, and over it the box must be opaque again, or it would
    // be hard to see and close.
    deck.moveTo(deck.find("desk/drillFindings/closeBtn").stageBounds().center());
    deck.wait(0.05);
    EXPECT_EQ(box().alpha(), 1);
}

TEST_F(FindingsBox, StaysClosedWhenRestartLoadsTheSameDrill) {
    deck.click("desk/btnPlay");
    deck.wait(0.5);
    deck.click("desk/drillFindings/closeBtn");
    // Without this, a close button that did nothing would show up below as a fault of the restart.
    ASSERT_FALSE(box().visible());
    deck.click("desk/btnRestart");
    // The box would be shown, if at all, once the drill is loaded again, so checking sooner would
    // prove nothing.
    awaitDrill(deck);
    EXPECT_FALSE(box().visible());
}

} // namespace
} // namespace a320
