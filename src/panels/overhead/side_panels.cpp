/*
 * Configures the controls of the overhead's side panels after they have been drawn: legends for
 * lights, angles for selectors and links between buttons and guards. Everything goes by control
 * name, so each function relies on its panel's drawing having created those names first. A guard
 * is the fourth value of a legend row where the button has one, and is linked separately where the
 * button has no legends.
 */
#include "panels/overhead/side_panels.h"

namespace a320 {

using namespace legends;

void setUpAdirsPanel(Panel& panel) {
    setUpSelector(panel, "data1", {-67, -45, -17, 16, 40, 65});
    // The angles run clockwise through zero: 310 and 335 lie 50 and 25 degrees before it, 27 after
    // it.
    setUpSelector(panel, "sys", {310, 335, 0, 27});
    for (const char* light : {"ir1", "ir2", "ir3"}) {
        setUpIndicator(panel, light, FAULT, {"ALIGN", Colours::YELLOW});
        // Builds "ir1_selector" from "ir1", so that light and selector stay paired by their names.
        setUpSelector(panel, QString(light) + "_selector", {-45, 0, 45});
    }
    for (const char* button : {"adr1", "adr2", "adr3"})
        setUpFaultLights(panel, {{button, FAULT, {"OFF", Colours::AMBER}}});
}

void setUpFCtl1Panel(Panel& panel) {
    for (const char* computer : {"elac1", "sec1", "fac1"})
        setUpFaultLights(panel, {{computer, FAULT, OFF}});
}

void setUpEvacPanel(Panel& panel) {
    setUpFaultLights(panel, {{"command", {"EVAC", Colours::RED}, ON, "command_guard"}});
}

void setUpEmerElecPwrPanel(Panel& panel) {
    setUpFaultLights(panel, {{"gen1_line", {"SMOKE", Colours::AMBER}, OFF}});
    setUpIndicator(panel, "rat_and_emer_gen", {"FAULT", Colours::RED}, DOTS);
    // These two round buttons have no legends and hence no row above that could name their guards.
    linkGuard(panel, "emer_gen_test", "guard1");
    linkGuard(panel, "man_on", "guard2");
}

void setUpGpwsPanel(Panel& panel) {
    setUpFaultLights(panel, {
                                {"terr", FAULT, OFF},
                                {"sys", FAULT, OFF},
                                {"gs_mode", DOTS, OFF},
                                {"flap_mode", DOTS, OFF},
                                {"ldg_flap3", DOTS, ON},
                            });
}

void setUpRcdrPanel(Panel& panel) {
    setUpFaultLights(panel, {{"grd_ctl", DOTS, BLUE_ON}});
}

void setUpOxygenPanel(Panel& panel) {
    setUpFaultLights(panel, {
                                {"pax_oxygen", {"SYSON", Colours::WHITE}, DOTS},
                                {"crew_supply", DOTS, OFF},
                            });
    linkGuard(panel, "mask_man_on", "guard1");
}

void setUpCallsPanel(Panel& panel) {
    setUpFaultLights(panel, {{"emer_call", {"CALL", Colours::AMBER}, ON, "emer_call_guard"}});
}

// Serves both rain panels, since drawRainPanel names the knob "wiper" on either side.
void setUpRainPanel(Panel& panel) {
    setUpSelector(panel, "wiper", {0, 70, 135});
}

void setUpAudioSwitchingPanel(Panel& panel) {
    setUpSelector(panel, "audio_switching", {-45, 0, 45});
}

void setUpFCtl2Panel(Panel& panel) {
    for (const char* computer : {"elac2", "sec2", "sec3", "fac2"})
        setUpFaultLights(panel, {{computer, FAULT, OFF}});
}

void setUpCargoSmokePanel(Panel& panel) {
    for (const char* hold : {"fwd_smoke", "aft_smoke"})
        setUpFaultLights(panel, {{hold, {"SMOKE", Colours::RED}, {"DISCH", Colours::AMBER}}});
    linkGuard(panel, "fwd_disch", "guard1");
    linkGuard(panel, "aft_disch", "guard2");
}

void setUpVentilationPanel(Panel& panel) {
    constexpr Legend OVRD{"OVRD", Colours::WHITE};
    setUpFaultLights(panel, {
                                {"blower", FAULT, OVRD},
                                {"extract", FAULT, OVRD},
                                {"cab_fans", DOTS, OFF},
                            });
}

void setUpEngPanel(Panel& panel) {
    setUpFaultLights(panel, {
                                {"man_start1", DOTS, BLUE_ON, "man_start1_guard"},
                                {"man_start2", DOTS, BLUE_ON, "man_start2_guard"},
                            });
    // Drawn with the IAE engines only.
    if (panel.findChild("n1_mode1"))
        setUpFaultLights(panel, {{"n1_mode1", DOTS, BLUE_ON, "n1_mode1_guard"}});
    if (panel.findChild("n1_mode2"))
        setUpFaultLights(panel, {{"n1_mode2", DOTS, BLUE_ON, "n1_mode2_guard"}});
}

} // namespace a320
