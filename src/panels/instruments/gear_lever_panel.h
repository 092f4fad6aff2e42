/*
 * Builds the gear lever panel type from its drawing alone, without a set-up function.
 */
#pragma once

#include "panels/set_up.h"

namespace a320 {

void drawGearLeverPanel(Panel& panel);
using GearLeverPanel = ConfiguredPanel<drawGearLeverPanel>;

} // namespace a320
