/*
 * Draws the small panels of the overhead's side columns, except ADIRS. Most are a Strip, which
 * adds a title and a common control row to PanelKit; the two rain panels share drawRainPanel, and
 * the engine panel builds its guarded pairs with drawEnginePair. The names given to controls and
 * guards here are the keys by which the setUp functions of these panels find them later, so a
 * renamed control has to be renamed there too. Knob angles are likewise repeated in the set-up.
 */
#include "panels/overhead/side_panels.h"

#include "panels/drawings/panel_kit.h"

namespace a320 {
namespace {

/// A plate with its name on top and one row of controls.
class Strip : public PanelKit {
public:
    /// The room that the row needs above it.
    enum Height { OneLinePlacards = 88, TwoLinePlacards = 98 };

    // The kit base is built first, so its size is known by the time the title is centred. The
    // enumerator converts to the plate's height in pixels.
    Strip(Panel& panel, const char* id, const QString& name, Height height)
        : PanelKit(panel, id, sidePlate(height)) {
        title({middle(), 12}, name);
    }

    // The row is measured from the bottom edge: 88 - 32 = 56 for one-line placards and 98 - 32 =
    // 66 for two-line ones. The 10 extra pixels thus all go above the controls.
    QPointF at(double x) const { return {x, height() - 32}; }
};

void drawRainPanel(Panel& panel, const char* id, PanelKit::Side wiperSide) {
    constexpr double row = 48;
    PanelKit kit(panel, id, sidePlate(82));
    // The side's numeric value serves as the sign of the offset. A value of 1 puts the wiper knob
    // 62 right of the middle and the repellent button 62 left of it; -1 swaps them.
    const double offset = 62.0 * static_cast<int>(wiperSide);
    kit.roundButton("rain_rplnt", {kit.middle() - offset, row}, "RAIN RPLNT");
    // The angles 0, 70 and 135 have to agree with those that setUpRainPanel gives to the selector,
    // or the pointer and the printed marks part ways.
    kit.knob<AngularRotarySelector1>("wiper", {kit.middle() + offset, row}, "WIPER",
                                     {{0, "OFF"}, {70, "SLOW"}, {135, "FAST"}});
    kit.divider({kit.middle(), 8}, {kit.middle(), kit.height() - 8});
}

// Makes buttons 1 and 2 under a common bracket centred on x. For x = 78 the bracket runs from 27
// to 129 and the buttons stand at 50 and 106.
void drawEnginePair(Strip& kit, const QString& name, double x, const QString& title) {
    constexpr double offset = 28;
    kit.bracket(x - 51, x + 51, 26, title);
    for (const int engine : {1, 2}) {
        const QString number = QString::number(engine);
        // The number is appended before the suffix, giving "man_start1" and "man_start1_guard".
        // setUpEngPanel spells out the same names.
        kit.guardedButton<ButtonGuardGrey>(name + number, name + number + "_guard",
                                           kit.at(engine == 1 ? x - offset : x + offset), number);
    }
}

} // namespace

void drawFCtl1Panel(Panel& panel) {
    Strip kit(panel, PanelManager::FLT_CTL_1, "FLT CTL", Strip::OneLinePlacards);
    kit.pushButton("elac1", kit.at(85), "ELAC 1");
    kit.pushButton("sec1", kit.at(145), "SEC 1");
    kit.pushButton("fac1", kit.at(205), "FAC 1");
}

void drawEvacPanel(Panel& panel) {
    Strip kit(panel, PanelManager::EVAC, "EVAC", Strip::OneLinePlacards);
    kit.guardedButton<ButtonGuardGrey>("command", "command_guard", kit.at(62), "COMMAND");
    kit.roundButton("horn_shutoff", kit.at(145), "HORN SHUT OFF");
    // Raised 3 above the row of the buttons. This toggle has no title, only the texts of its two
    // positions.
    kit.toggle<VerticalTwoPositionSwitch3>("capt_and_purser", kit.at(230) - QPointF(0, 3), {},
                                           {"CAPT & PURS", "CAPT"});
}

void drawEmerElecPwrPanel(Panel& panel) {
    Strip kit(panel, PanelManager::EMER_ELEC, "EMER ELEC PWR", Strip::TwoLinePlacards);
    // The guard gets a name of its own, which setUpEmerElecPwrPanel ties to the button with
    // linkGuard. Names such as "guard1" come back on other panels, so they identify a guard only
    // within its panel.
    kit.guardedRoundButton<PushButtonGuardBlack>("emer_gen_test", "guard1", kit.at(46),
                                                 "EMER GEN\nTEST");
    kit.pushButton("gen1_line", kit.at(110), "GEN 1 LINE");
    kit.pushButton("rat_and_emer_gen", kit.at(178), "RAT &\nEMER GEN");
    kit.guardedRoundButton<PushButtonGuardRed>("man_on", "guard2", kit.at(238), "MAN ON");
    kit.autoBeside(kit.at(238));
}

void drawGpwsPanel(Panel& panel) {
    Strip kit(panel, PanelManager::GPWS, "GPWS", Strip::TwoLinePlacards);
    // Five buttons, 52 apart, centred on 145, half the plate's width of 290.
    kit.pushButton("terr", kit.at(41), "TERR");
    kit.pushButton("sys", kit.at(93), "SYS");
    kit.pushButton("gs_mode", kit.at(145), "G/S\nMODE");
    kit.pushButton("flap_mode", kit.at(197), "FLAP\nMODE");
    kit.pushButton("ldg_flap3", kit.at(249), "LDG\nFLAP 3");
}

void drawRcdrPanel(Panel& panel) {
    Strip kit(panel, PanelManager::RCDR, "RCDR", Strip::OneLinePlacards);
    // The only button here with legends to set up; the two CVR buttons appear in no set-up of this
    // panel.
    kit.pushButton("grd_ctl", kit.at(62), "GND CTL");
    kit.autoBeside(kit.at(62));
    kit.roundButton("cvr_erase", kit.at(150), "CVR ERASE");
    kit.roundButton("cvr_test", kit.at(228), "CVR TEST");
}

void drawOxygenPanel(Panel& panel) {
    Strip kit(panel, PanelManager::OXYGEN, "OXYGEN", Strip::OneLinePlacards);
    kit.guardedRoundButton<PushButtonGuardBlack>("mask_man_on", "guard1", kit.at(62),
                                                 "MASK MAN ON");
    kit.autoBeside(kit.at(62));
    kit.pushButton("pax_oxygen", kit.at(145), "PASSENGER");
    kit.pushButton("crew_supply", kit.at(228), "CREW SUPPLY");
}

void drawCallsPanel(Panel& panel) {
    Strip kit(panel, PanelManager::CALLS, "CALLS", Strip::OneLinePlacards);
    kit.roundButton("mech", kit.at(40), "MECH");
    kit.roundButton("fwd", kit.at(88), "FWD");
    kit.roundButton("aft", kit.at(136), "AFT");
    // No drill calls everyone at once, so a press on ALL shows the marker.
    kit.roundButton("all", kit.at(184), "ALL");
    kit.guardedButton<ButtonGuardGrey>("emer_call", "emer_call_guard", kit.at(236), "EMER");
}

void drawRain1Panel(Panel& panel) {
    drawRainPanel(panel, PanelManager::RAIN_1, PanelKit::Right);
}

void drawAudioSwitchingPanel(Panel& panel) {
    Strip kit(panel, PanelManager::AUDIO_SWITCHING, "AUDIO SWITCHING", Strip::OneLinePlacards);
    // Stands at the middle of the plate and is named by the panel's title alone. Its three angles
    // are repeated in setUpAudioSwitchingPanel.
    kit.knob<AngularRotarySelector1>("audio_switching", kit.at(kit.middle()), {},
                                     {{-45, "CAPT 3"}, {0, "NORM"}, {45, "F/O 3"}});
}

void drawFCtl2Panel(Panel& panel) {
    Strip kit(panel, PanelManager::FLT_CTL_2, "FLT CTL", Strip::OneLinePlacards);
    // Four computers at the same spacing of 60 as on the other FLT CTL panel, but starting further
    // left so that the row stays centred.
    kit.pushButton("elac2", kit.at(55), "ELAC 2");
    kit.pushButton("sec2", kit.at(115), "SEC 2");
    kit.pushButton("sec3", kit.at(175), "SEC 3");
    kit.pushButton("fac2", kit.at(235), "FAC 2");
}

void drawCargoSmokePanel(Panel& panel) {
    constexpr double bracketRow = 28;
    Strip kit(panel, PanelManager::CARGO_SMOKE, "CARGO SMOKE", Strip::TwoLinePlacards);
    // FWD and AFT mirror each other about 145: brackets 22 to 116 and 174 to 268, discharge
    // buttons at 42 and 248, smoke lights at 94 and 196. Move both halves together to keep the
    // symmetry.
    kit.bracket(22, 116, bracketRow, "FWD");
    kit.guardedRoundButton<PushButtonGuardRed>("fwd_disch", "guard1", kit.at(42), "DISCH");
    kit.pushButton("fwd_smoke", kit.at(94));
    kit.roundButton("test", kit.at(145), "TEST");
    kit.bracket(174, 268, bracketRow, "AFT");
    kit.pushButton("aft_smoke", kit.at(196));
    kit.guardedRoundButton<PushButtonGuardRed>("aft_disch", "guard2", kit.at(248), "DISCH");
}

void drawVentilationPanel(Panel& panel) {
    Strip kit(panel, PanelManager::VENTILATION, "VENTILATION", Strip::OneLinePlacards);
    kit.pushButton("blower", kit.at(62), "BLOWER");
    kit.autoBeside(kit.at(62));
    kit.pushButton("extract", kit.at(132), "EXTRACT");
    kit.autoBeside(kit.at(132));
    kit.pushButton("cab_fans", kit.at(228), "CAB FANS");
}

void drawEngPanel(Panel& panel, AircraftVariant variant) {
    Strip kit(panel, PanelManager::ENG, "ENG", Strip::TwoLinePlacards);
    // Without the N1 MODE pair, MAN START takes the middle of the plate. The control names are the
    // same in both layouts, so the set-up need not know which one was drawn.
    if (variant != AircraftVariant::EISI) {
        drawEnginePair(kit, "man_start", kit.middle(), "MAN START");
        return;
    }
    drawEnginePair(kit, "man_start", 78, "MAN START");
    // Leaves a gap of 32 between the brackets, which end at 129 and start at 161.
    drawEnginePair(kit, "n1_mode", 212, "N1 MODE");
}

void drawRain2Panel(Panel& panel) {
    drawRainPanel(panel, PanelManager::RAIN_2, PanelKit::Left);
}

} // namespace a320
