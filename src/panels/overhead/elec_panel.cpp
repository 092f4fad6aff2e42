/*
 * Gives the push-buttons of the ELEC panel their legends from one table. Each row holds a
 * control's name, its two legends and, for the two IDG buttons, the name of the guard. Names are
 * lookup keys, so "galy_and_cab" must keep its spelling.
 */
#include "panels/overhead/elec_panel.h"

namespace a320 {

using namespace legends;

void setUpElecPanel(Panel& panel) {
    setUpFaultLights(panel, {
                                {"commercial", DOTS, OFF},
                                {"galy_and_cab", FAULT, OFF},
                                {"gen1", FAULT, OFF},
                                {"apu_gen", FAULT, OFF},
                                {"bat1", FAULT, OFF},
                                {"bat2", FAULT, OFF},
                                {"bus_tie", DOTS, OFF},
                                {"ext_pwr", {"AVAIL", Colours::AMBER}, {"ON", Colours::WHITE}},
                                {"ac_ess_feed", FAULT, {"ALTN", Colours::WHITE}},
                                {"gen2", FAULT, OFF},
                                {"idg1", FAULT, OFF, "idg1_guard"},
                                {"idg2", FAULT, OFF, "idg2_guard"},
                            });
}

} // namespace a320
