/*
 * Runs small drills, written as XML fragments, on a simulated deck and checks the step reached,
 * which controls can be operated, and what the panels, boxes and displays show. Each fragment
 * starts inside a step's opening tag, so it gives attributes first, then ">" and the contents; a
 * bare ">" is an empty step. Steps count from 0 in list order. Most tests act through the pointer
 * or a Trainee and let simulated time pass with wait, so a check holds for the exact moment at
 * which it stands.
 */
#include "controls/panel_control.h"
#include "support/drill_deck.h"
#include "support/printers.h"
#include "support/trainee.h"

#include <gmock/gmock.h>

namespace a320 {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Not;

// Takes the control as "PANEL/name", for example "ELEC/gen1", while the drill XML writes the same
// control as "ELEC.gen1".
bool operable(Deck& deck, const QString& control) {
    return deck.get<PanelControl>("panel:" + control).accessible();
}

// Judges by colour alone: 0x666666 on the button's txt1 field means unlit, and any other colour
// counts as lit.
bool faultLit(Deck& deck, const QString& button) {
    return deck.get<TextField>("panel:" + button + "/txt1").colour() != 0x666666;
}

// The optional key on gen2 holds the step just as gen1 does. The XML spells the panel both "elec"
// and "ELEC", so this also covers names that differ in case.
TEST(MainDrill, WaitsForEveryKeyAndAnswersEach) {
    DrillDeck deck({steps({R"(><panel element="elec.gen1" System-Set="on"/>
        <key action="elec.gen1" system-response="off"/>
        <key action="ELEC.gen2" c_type="optional"/>)",
                           ">"})});
    deck.open("ELEC");
    deck.click("panel:ELEC/bat1");
    EXPECT_TRUE(faultLit(deck, "ELEC/gen1"));
    deck.click("panel:ELEC/gen1");
    // The first press gets its "off" response and withdraws the key, so the second click on gen1
    // must not stand in for the press still due on gen2.
    EXPECT_FALSE(faultLit(deck, "ELEC/gen1") || operable(deck, "ELEC/gen1"));
    deck.click("panel:ELEC/gen1");
    EXPECT_EQ(deck.step(), 0);

    // Leaving a pressed button ends the action too.
    deck.move("panel:ELEC/gen2");
    deck.down();
    deck.move("panel:ELEC/gen1");
    EXPECT_EQ(deck.step(), 1);
    EXPECT_TRUE(deck.find("panel:ELEC").shown());
}

// One step per case, in the same order, so the step number tells how many cases have been
// answered.
TEST(MainDrill, JudgesEveryKindOfControlByItsPosition) {
    // Each row holds the panel, the control, a position that must not count and the one the key
    // asks for. Positions come as numbers and as names, with upper and lower case mixed.
    const std::tuple<QString, QString, QString, QString> cases[] = {
        {"EIS_SWITCHING", "att_hdg", "0", "2"},
        {"SERVICES", "strobe", "3", "1"},
        {"GEAR_LEVER", "gear_lever", "GEAR_UP", "gear_down"},
        {"FLAP_LEVER", "flap_lever", "FLAP_1", "FLAP_3"},
        {"THRUST_LEVERS", "both", "TOGA", "idle"},
        {"THRUST_LEVERS", "tl2", "FLX/MCT", "40"},
        {"ENG_MASTER_SWITCHES", "eng2_master_switch", "ON", "OFF"},
    };
    QStringList bodies;
    for (const auto& [panel, name, wrong, right] : cases)
        bodies << QString(R"(><key action="%1.%2" position="%3"/>)").arg(panel, name, right);
    // The empty step at the end gives the seventh case somewhere to go: its right position must
    // lead from step 6 to step 7.
    DrillDeck deck({steps(bodies << ">")});
    Trainee trainee(deck);
    int step = 0;
    for (const auto& [panel, name, wrong, right] : cases) {
        SCOPED_TRACE(name.toStdString());
        trainee.operate(panel, name, wrong);
        EXPECT_EQ(deck.step(), step);
        trainee.operate(panel, name, right);
        // Stops the test on failure, because a case that does not advance would leave the drill
        // out of step with all later rows.
        ASSERT_EQ(deck.step(), ++step);
    }
}

// The step has three keys. Both clr1 and clr2 answer the key named clr, yet together they may
// raise the count only from 1 to 2, which leaves gen1 to end the step.
TEST(MainDrill, CountsAKeyOnce) {
    DrillDeck deck({steps({R"(><panel element="SERVICES.ldg_elev" user-set="1000"/>
        <key action="SERVICES.ldg_elev" position="1000"/>
        <key action="ECAM_SWITCHING.clr"/> <key action="ELEC.gen1"/>)",
                           ">"})});
    const XmlMainDrillBridge& runner = deck.trainer().drillRunners.mainDrill;
    deck.open("SERVICES");
    deck.click("panel:SERVICES/ldg_elev", 0.7);
    EXPECT_EQ(runner.pressKeyCount(), 1);
    deck.open("ECAM_SWITCHING");
    deck.click("panel:ECAM_SWITCHING/clr1");
    deck.click("panel:ECAM_SWITCHING/clr2");
    EXPECT_EQ(runner.pressKeyCount(), 2);
    Trainee(deck).operate("ELEC", "gen1");
    EXPECT_EQ(deck.step(), 1);
}

TEST(MainDrill, RunsDelays) {
    const QString keys = R"(><key action="ELEC.gen1"/>
        <key action="ELEC.gen2" system-response="on"/>)";
    DrillDeck deck({steps({R"(delay="10")" + keys, R"(delay="5" forced-delay="true")" + keys,
                           R"(delay="2">)", R"(delay="-1">)"})});
    deck.open("ELEC");
    deck.click("panel:ELEC/gen1");
    // With a delay that is not forced, the press of gen1 alone ends the step long before its 10
    // seconds, and gen2 is lit although nobody pressed it.
    EXPECT_EQ(deck.step(), 1);
    EXPECT_TRUE(faultLit(deck, "ELEC/gen2"));

    deck.click("panel:ELEC/gen1");
    deck.click("panel:ELEC/gen2");
    // Both keys of the forced step are now answered, but it must still last its 5 seconds. At 4.8
    // seconds it stands and 0.2 more ends it; the two clicks add three frames each.
    deck.wait(4.8);
    EXPECT_EQ(deck.step(), 1);
    deck.wait(0.2);
    EXPECT_EQ(deck.step(), 2);
    deck.wait(20);
    EXPECT_EQ(deck.step(), 3);
}

// The play key splits the step: gen1 before it is armed and gen2 after it is not. Play moves on
// although gen1 was never pressed.
TEST(MainDrill, PlayLeavesAStepAndItsDelayBehind) {
    DrillDeck deck({steps({R"(delay="1" forced-delay="true">
        <key action="ELEC.gen1"/> <key action="play"/> <key action="ELEC.gen2"/>)",
                           R"(><key action="FIRE.apu_test"/>)"})});
    EXPECT_TRUE(operable(deck, "ELEC/gen1"));
    EXPECT_FALSE(operable(deck, "ELEC/gen2"));
    deck.click("desk/btnPlay");
    // Two seconds outlast the abandoned step's delay of 1. Had that delay survived, it could end
    // the new step and withdraw the key on apu_test.
    deck.wait(2);
    EXPECT_EQ(deck.step(), 1);
    EXPECT_TRUE(operable(deck, "FIRE/apu_test"));
}

// The checks fit a tape that climbs to 10000 in 10 seconds: about 3000 at the first check, which
// arms nothing, and about 5000 at the second, which arms the key at 4000 but not the one at 8000.
TEST(MainDrill, ArmsAConditionalKeyAtItsAltitude) {
    const QString key = R"(<key action="ELEC.%1" c_type="conditional" screen="FO_PFD"
                                element="altimeter_tape" value="%2"/>)";
    DrillDeck deck({.steps = steps({R"(><panel element="ELEC.gen1"/>)" + key.arg("gen1", "4000") +
                                    key.arg("gen2", "8000") + key.arg("bat1", "0")}),
                    .graphics = climbingFoTape(10, 10000)});
    deck.wait(3);
    EXPECT_FALSE(operable(deck, "ELEC/gen1"));
    deck.wait(2);
    EXPECT_TRUE(operable(deck, "ELEC/gen1"));
    EXPECT_FALSE(operable(deck, "ELEC/gen2"));
    Trainee(deck).operate("ELEC", "gen1");
    deck.wait(6);
    EXPECT_TRUE(operable(deck, "ELEC/gen2"));
    // A pressed key is not armed again while the altitude stays above its value, and a key whose
    // value is 0 is not armed at all.
    EXPECT_FALSE(operable(deck, "ELEC/gen1") || operable(deck, "ELEC/bat1"));
}

// Of two info boxes with the same type the later text must show, and the type " 2", with its
// leading blank, must not open box 2.
TEST(MainDrill, FillsTheBoxesAndHidesHelpUnlessItIsPinned) {
    DrillDeck deck({steps({R"(delay="1"><help_box help_text="First" help_note="Note"/>
        <info_box type="1" text="Old"/><info_box type="1" gotoFrame="2" text="New"/>
        <info_box type=" 2" text="Never"/>)",
                           R"(delay="1"><help_box help_text="Second" complete="true"/>)", ">"})});
    EXPECT_THAT(deck.texts("desk/infoBox1"), Contains("New"));
    EXPECT_FALSE(deck.find("desk/infoBox2").visible());
    deck.click("desk/helpBtn");
    deck.wait(1);
    EXPECT_FALSE(deck.find("desk/helpBox").visible() || deck.find("desk/infoBox1").visible());

    deck.click("desk/helpBtn");
    EXPECT_THAT(deck.texts("desk/helpBox"), AllOf(Contains("Second"), Not(Contains("Note"))));
    EXPECT_EQ(deck.get<Clip>("desk/helpBtn").currentFrame(), 2);
    deck.click("desk/helpBox/helpPin");
    deck.wait(1);
    EXPECT_TRUE(deck.find("desk/helpBox").visible());
    // The pin keeps the box open into a step without help, but the old step's text must still go.
    EXPECT_THAT(deck.texts("desk/helpBox"), Not(Contains("Second")));
}

// The unknown panel NOWHERE must not disturb the step. Later, hiding ELEC leaves no panel open, a
// panel the trainee opens survives a change of step, and a disabled flight deck lets none open.
TEST(MainDrill, HoldsAndReopensPanels) {
    DrillDeck deck({steps({R"(delay="1"><panel element="elec" state="visible"/>
        <panel element="FIRE.apu_agent" user-set="on"/> <panel element="ELEC.gen1"/>
        <panel element="NOWHERE" state="visible"/> <panel element="FIRE"/>)",
                           R"(delay="1"><panel element="ELEC" state="hidden"/>)", R"(delay="1">)",
                           R"(flightdeck="disable">)"})});
    EXPECT_EQ(deck.openPanel(), "ELEC");
    deck.wait(1);
    EXPECT_EQ(deck.openPanel(), std::nullopt);
    deck.open("FIRE");
    deck.wait(1);
    EXPECT_EQ(deck.openPanel(), "FIRE");
    deck.wait(1);
    deck.open("ELEC");
    EXPECT_EQ(deck.openPanel(), std::nullopt);
}

TEST(MainDrill, RecallsFromTheLastStep) {
    const QString graphics = R"(<graphics step="%1"><screen name="EWD">
        <element name="ECAM_text" property="addColourText" value="%2" color="RED"/>
      </screen></graphics>)";
    // The recall names its graphics "Recall", which must match both "recall" and "RECALL". Step 1
    // is then drawn with BACK and AGAIN instead of its usual ONE.
    DrillDeck deck(
        {.steps = steps({R"(delay="1">)", R"(delay="1">)", ">"}),
         .graphics = "<graphics/>" + graphics.arg("1", "ONE") + graphics.arg("2", "TWO") +
                     graphics.arg("recall", "BACK") + graphics.arg("RECALL", "AGAIN"),
         .extra = R"(<recall><recall step="1" graphic_control_step="Recall"/></recall>)"});
    Trainee trainee(deck);
    EXPECT_FALSE(operable(deck, "ECAM_SWITCHING/rcl"));
    deck.wait(2);
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(deck.texts("display:EWD/ecamText"), QStringList{"TWO"});
        trainee.operate("ECAM_SWITCHING", "rcl");
        EXPECT_EQ(deck.step(), 1);
        EXPECT_EQ(deck.texts("display:EWD/ecamText"), QStringList({"BACK", "AGAIN"}));
        EXPECT_FALSE(operable(deck, "ECAM_SWITCHING/rcl"));
        // Outlasts the recalled step's delay of 1 second, so the drill is back at step 2 with rcl
        // armed for the second round.
        deck.wait(1.1);
    }
}

// Play enters the last step, which arms two keys and starts a delay of 2 seconds and an animation
// due after 1. Restart must cancel all of it.
TEST(MainDrill, RestartWithdrawsWhatWasArmedAndScheduled) {
    DrillDeck deck({.steps = steps({R"(><key action="PLAY"/>)", R"(delay="2">
        <key action="FIRE.eng1_fire"/> <key action="ELEC.gen1"/>)"}),
                    .graphics = R"(<graphics/><graphics><screen name="EWD">
        <element name="FOB" property="complex-animation" value="late"/></screen></graphics>
        <animations id="late"><animation property="text" delay="1" value="1"/></animations>)",
                    .extra = R"(<recall><recall step="1"/></recall>)"});
    Trainee trainee(deck);
    trainee.play();
    trainee.restart();
    for (const char* control : {"FIRE/eng1_fire", "ELEC/gen1", "ECAM_SWITCHING/rcl"})
        EXPECT_FALSE(operable(deck, control)) << control;
    trainee.operate("FIRE", "eng1_fire");
    EXPECT_EQ(deck.get<Clip>("panel:FIRE/eng1_fire").currentLabel(), "STATE_OFF");
    trainee.operate("ELEC", "gen1");
    trainee.operate("ECAM_SWITCHING", "rcl");
    // Three seconds pass both the animation and the step delay, so anything left scheduled would
    // show in the step number or in FOB.
    deck.wait(3);
    EXPECT_EQ(deck.step(), 0);
    EXPECT_NE(deck.texts("display:EWD/FOB"), QStringList{"1"});
}

} // namespace
} // namespace a320
