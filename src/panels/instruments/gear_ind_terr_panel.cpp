/*
 * Gives the gear lights, brake buttons and terrain button their legends, under the names
 * drawGearIndTerrPanel placed them by.
 */
#include "panels/instruments/gear_ind_terr_panel.h"

namespace a320 {

using namespace legends;

void setUpGearIndTerrPanel(Panel& panel) {
    constexpr Legend DECEL{"DECEL", Colours::GREEN};
    for (const char* leg : {"lh_gear", "nose_gear", "rh_gear"})
        setUpIndicator(panel, leg, {"UNLK", Colours::RED}, {"", Colours::GREEN});
    // Each entry names a button and then its two legends. The three autobrake buttons share DECEL,
    // so a change to it reaches all of them.
    setUpFaultLights(panel, {
                                {"brk_fan", {"HOT", Colours::AMBER}, ON},
                                {"auto_brk_lo", DECEL, BLUE_ON},
                                {"auto_brk_med", DECEL, BLUE_ON},
                                {"auto_brk_max", DECEL, BLUE_ON},
                                {"terr", DOTS, {"ON", Colours::GREEN}},
                            });
}

} // namespace a320
