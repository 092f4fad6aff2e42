/*
 * Works the pedestal's controls and checks the readouts, lights, pointers and gauges that answer
 * them. Most tests open a panel through show() and act on it by path; the trim test plays a drill
 * whose graphics write the values instead. Several checks depend on timing, with waits placed on
 * either side of a timeout or a step's delay. Controls that no drill step expects are first made
 * accessible, except where the refusal itself is tested.
 */
#include "controls/rotary_selector.h"
#include "controls/thrust_lever.h"
#include "panels/pedestal/pedestal_panels.h"
#include "support/drill_deck.h"
#include "support/printers.h"
#include "trainer/incorrect_tooltip.h"

#include <gtest/gtest.h>

namespace a320 {
namespace {

Panel& show(Deck& deck, const QString& id) {
    deck.wait(0.1);
    return deck.trainer().panelManager.openPanel(id);
}

TEST(Transponder, KeepsACompleteCodeAndDropsAnUnfinishedOne) {
    Deck deck;
    show(deck, "TRANSPONDER");
    const auto& code = deck.get<TextField>("panel:TRANSPONDER/transponderDisplayText");
    // The rows share one deck and run in order. An unfinished entry gives way to 2000, not to the
    // 0012 that the first row entered.
    const struct {
        QStringList keys;
        const char* atOnce;
        const char* later;
    } entries[] = {
        {{"0", "0", "1", "2"}, "0012", "0012"}, {{"5"}, "5", "2000"}, {{"7", "CLR"}, "", "2000"}};
    for (const auto& [keys, atOnce, later] : entries) {
        for (const QString& key : keys) {
            deck.click("panel:TRANSPONDER/key" + key);
            // An entry must survive 1.5 seconds without a key, both between digits and after the
            // last one. The further 0.6 below makes 2.1, by when an unfinished entry must be gone.
            deck.wait(1.5);
        }
        EXPECT_EQ(code.text(), atOnce);
        deck.wait(0.6);
        EXPECT_EQ(code.text(), later);
    }
}

/// The trim that both pointers beside the trim wheels show, in degrees nose up.
std::vector<double> trimPointers(const Panel& panel) {
    std::vector<double> shown;
    // Both pointers are read, so one that lags behind the other fails the test.
    for (const char* name : {"pitch_trim_index1", "pitch_trim_index2"})
        shown.push_back(PitchTrimScale::degreesAt(panel.findDescendant(name)->y()));
    return shown;
}

// The pointers beside the trim wheels show what the F/CTL page reads: 0.8 up at rest, and what a
// drill writes there, while the panel is open and when it opens again.
TEST(ThrustLevers, TrimPointersReadWhatTheFlightControlPageReads) {
    // The value is written in three parts: "2.", "5" and "DN" make 2.5 nose down, which the
    // pointers show as -2.5.
    const QString trim = R"(<graphics><screen name="SD" updateScreen="FCTL">
        <element name="PITCH_TRIM" property="text" value="%1"/>
        <element name="PITCH_TRIM_0" property="text" value="%2"/>
        <element name="PITCH_TRIM_DIRECTION" property="gotoFrame" value="%3"/>
        </screen></graphics>)";
    DrillDeck deck(
        {.steps = steps({R"(><key action="PLAY"/>)", R"( delay="1">)", R"( delay="1">)"}),
         .graphics = "<graphics/>" + trim.arg("2.", "5", "DN") + trim.arg("1.", "0", "UP")});
    deck.open("THRUST_LEVERS");
    const Panel& panel = deck.get<Panel>("panel:THRUST_LEVERS");
    for (const double noseUp : trimPointers(panel))
        EXPECT_NEAR(noseUp, 0.8, 0.01);

    deck.click("desk/btnPlay");
    // Half a second falls within step 1's delay, and the further 1.2 below reaches step 2. Longer
    // or shorter waits could read the wrong step's value.
    deck.wait(0.5);
    deck.open("THRUST_LEVERS");
    for (const double noseUp : trimPointers(panel))
        EXPECT_NEAR(noseUp, -2.5, 0.01);
    deck.wait(1.2);
    for (const double noseUp : trimPointers(panel))
        EXPECT_NEAR(noseUp, 1.0, 0.01) << "while the panel is open";
}

TEST(AudioPanel, HasOneTransmitterAndReturnsToVhf1WhenOpened) {
    Deck deck;
    Panel& panel = show(deck, "ACP_RMP_1");
    const auto lit = [&](const QString& key) {
        return deck.find("panel:ACP_RMP_1/" + key + "/lines").visible();
    };
    const auto markers = [&] {
        return std::ranges::count_if(panel.children(), [](const DisplayObject* child) {
            return dynamic_cast<const IncorrectTooltip*>(child) != nullptr;
        });
    };
    deck.click("panel:ACP_RMP_1/cab_tx");
    EXPECT_EQ(markers(), 1);
    EXPECT_FALSE(lit("cab_tx")) << "a press that the drill does not expect moves no light";
    EXPECT_TRUE(lit("vhf1_tx"));
    deck.wait(1.1);

    // Once accessible, the keys act although no step expects them.
    for (const char* key : {"hf2_tx", "cab_tx", "vhf2_tx"})
        deck.get<PanelControl>("panel:ACP_RMP_1/" + QString(key)).setAccessible(true);
    deck.click("panel:ACP_RMP_1/hf2_tx");
    // HF2 does not take the transmitter over, even when its key may be worked; CAB below does.
    EXPECT_TRUE(lit("vhf1_tx"));
    deck.click("panel:ACP_RMP_1/cab_tx");
    EXPECT_TRUE(lit("cab_tx"));
    EXPECT_FALSE(lit("vhf1_tx"));
    deck.wait(1.1);
    // A second press on the lit key puts it out, so the reopening below starts with neither CAB
    // nor VHF1 chosen by this press.
    deck.click("panel:ACP_RMP_1/cab_tx");
    EXPECT_FALSE(lit("cab_tx"));

    show(deck, "ACP_RMP_1");
    EXPECT_TRUE(lit("vhf1_tx"));
    // If opening the panel again made each press act twice, the key would light and go out at
    // once.
    deck.click("panel:ACP_RMP_1/vhf2_tx");
    EXPECT_TRUE(lit("vhf2_tx")) << "a second opening must not make a press count twice";
}

TEST(WxRadar, TiltsTheBeamInDegreesBetweenItsStops) {
    Deck deck;
    show(deck, "WX_RADAR");
    auto& tilt = deck.get<ContinuousRotarySelector>("panel:WX_RADAR/tilt");
    tilt.setAccessible(true);
    // Starts from a known angle, so that any turn upward shows as a position above 0.
    tilt.setUserCommand("0");
    deck.move("panel:WX_RADAR/tilt", 0.7, 0.7);
    deck.down();
    deck.wait(1);
    deck.up();
    EXPECT_GT(tilt.position(), 0);
    deck.down();
    deck.wait(30);
    deck.up();
    // Holding for 30 seconds runs well into the stop; the exact match shows that the knob neither
    // overshoots nor wraps round.
    EXPECT_EQ(tilt.position(), 15) << "past its upper stop";
}

TEST(ThrustLeversPanel, ShowsTheLeverAngleOnTheVariantsThrustDial) {
    // The variants differ in the gauge that carries the donut and in the angles for idle and TOGA;
    // the climb detent is at 32 on both.
    const struct {
        AircraftVariant variant;
        const char* donut;
        double idle;
        double toga;
    } variants[] = {{AircraftVariant::EISI, "display:EWD/eng2_epr_gauge/donut", -79, 76.5},
                    {AircraftVariant::ENH, "display:EWD/eng2_n1_gauge/donut", -130.6, 45}};
    for (const auto& [variant, donut, idle, toga] : variants) {
        Deck deck({.variant = variant});
        auto& lever = show(deck, "THRUST_LEVERS").child<ThrustLever>("tl2");
        // The first element names std::pair so that the list's type can be deduced; the plain
        // braces after it follow that type.
        for (const auto& [detent, angle] :
             {std::pair{"idle", idle}, {"clb", 32.0}, {"toga", toga}}) {
            lever.setUserCommand(detent);
            // Gives the donut time to reach its angle before it is read.
            deck.wait(1);
            EXPECT_NEAR(deck.find(donut).rotation(), angle, 0.01) << donut << ' ' << detent;
        }
    }
}

} // namespace
} // namespace a320
