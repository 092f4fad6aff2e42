/*
 * Configures five overhead panels after they are drawn: legends for the buttons, links between
 * buttons and their guards, stops for the selectors and limits for the landing elevation knob.
 * Controls are found by the names the drawing functions gave them, and a name such as mode_sel can
 * serve on two panels because each lookup starts from its own panel.
 */
#include "panels/overhead/centre_panels.h"

#include "controls/fault_light_button.h"
#include "controls/rotary_selector.h"
#include "controls/switches.h"

namespace a320 {

using namespace legends;

void setUpFirePanel(Panel& panel) {
    // The five agents share one pair of legends, so each is passed as a list of one entry.
    for (const char* agent : {"eng1agent1", "eng1agent2", "apuAgent", "eng2agent1", "eng2agent2"})
        setUpFaultLights(panel, {{agent, {"SQUIB", Colours::YELLOW}, {"DISCH", Colours::WHITE}}});
    // QString is needed here because two plain character strings cannot be joined with +. The
    // guard of eng1_fire is thus found as eng1_fire_guard, the name drawFireButton builds.
    for (const QString button : {"eng1_fire", "apu_fire", "eng2_fire"})
        linkGuard(panel, button, button + "_guard");
}

void setUpHydPanel(Panel& panel) {
    // A fourth item names the guard over the button, as for the blue electric pump; entries
    // without one are unguarded.
    setUpFaultLights(panel, {
                                {"eng1_pump", FAULT, OFF},
                                {"elec_pump_blue", FAULT, OFF, "elec_pump_blue_guard"},
                                {"ptu", FAULT, OFF},
                                {"eng2_pump", FAULT, OFF},
                                {"elec_pump_yellow", FAULT, ON},
                            });
    // RAT MAN ON has no legends and so no entry in the list above, which is why its guard is
    // linked separately.
    linkGuard(panel, "rat_man_on", "guard1");
}

void setUpFuelPanel(Panel& panel) {
    setUpFaultLights(panel, {
                                {"l_tk_pump1", FAULT, OFF},
                                {"l_tk_pump2", FAULT, OFF},
                                {"x_feed", {"OPEN", Colours::GREEN}, ON},
                                {"ctr_tk_pump1", FAULT, OFF},
                                {"mode_sel", FAULT, {"MAN", Colours::WHITE}},
                                {"ctr_tk_pump2", FAULT, OFF},
                                {"r_tk_pump1", FAULT, OFF},
                                {"r_tk_pump2", FAULT, OFF},
                            });
}

void setUpAirCondPanel(Panel& panel) {
    setUpFaultLights(panel, {
                                {"pack1", FAULT, OFF},
                                {"pack2", FAULT, OFF},
                                {"hot_air", FAULT, OFF},
                                {"eng1_bleed", FAULT, OFF},
                                {"eng2_bleed", FAULT, OFF},
                                {"ram_air", DOTS, ON, "ram_air_guard"},
                                {"apu_bleed", FAULT, BLUE_ON},
                            });
    // Must follow the set-up above, which gives the button its texts. PACK 1 is the one button
    // here that starts with its first text switched on.
    panel.child<TwoLightButton>("pack1").showText1(true);
    // These stops match the drawn marks: LO, NORM and HI for the pack flow, SHUT, AUTO and OPEN
    // for the cross bleed.
    for (const char* selector : {"pack_flow", "x_bleed"})
        setUpSelector(panel, selector, {-45, 0, 45});
    // Seven stops, 45 degrees apart, run from COLD at -135 to HOT at 135. The drawing marks the
    // same angles, so a change here needs one there.
    for (const char* zone : {"cockpittemp", "fwdcabintemp", "aftcabintemp"})
        setUpSelector(panel, zone, {-135, -90, -45, 0, 45, 90, 135});
}

void setUpServicesPanel(Panel& panel) {
    setUpFaultLights(panel, {
                                {"wing_anti_ice", FAULT, BLUE_ON},
                                {"eng1_anti_ice", FAULT, BLUE_ON},
                                {"eng2_anti_ice", FAULT, BLUE_ON},
                                {"probe_heat", DOTS, BLUE_ON},
                                {"mode_sel", FAULT, {"MAN", Colours::WHITE}},
                                {"ditching", DOTS, ON, "ditching_guard"},
                                {"apu_master_switch", FAULT, BLUE_ON},
                                {"apu_start", {"AVAIL", Colours::GREEN}, BLUE_ON},
                                {"emer_exit_lights2", DOTS, {"OFF", Colours::AMBER}},
                            });
    // The knob turns through 260 degrees while its limits are in feet. At half a degree a step,
    // that makes 520 steps for the 16500 ft between the limits.
    auto& elevation = setUpDimmer(panel, "ldg_elev", 0, LandingElevation::sweep);
    elevation.setMinLimitValue(LandingElevation::lowest);
    elevation.setMaxLimitValue(LandingElevation::highest);
    elevation.setRotateIncrementDegrees(LandingElevation::step);
    setUpDimmer(panel, "oh_integ_lighting");

    auto& verticalSpeed = panel.child<ToggleSwitch>("man_vs_ctl");
    // The switch springs back to a default position, so one has to be named: POSITION_2.
    verticalSpeed.setSpringLoaded(true);
    verticalSpeed.setDefaultPositionId(ToggleSwitch::POSITION_2);
}

} // namespace a320
