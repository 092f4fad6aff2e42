/*
 * Joins the drawing and the set-up of the gear indication panel into one panel type.
 */
#pragma once

#include "panels/set_up.h"

namespace a320 {

void drawGearIndTerrPanel(Panel& panel);
void setUpGearIndTerrPanel(Panel& panel);
using GearIndTerrPanel = ConfiguredPanel<drawGearIndTerrPanel, setUpGearIndTerrPanel>;

} // namespace a320
