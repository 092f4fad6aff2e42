/*
 * Joins the ELEC panel's drawing and set-up functions into one ConfiguredPanel type.
 */
#pragma once

#include "panels/set_up.h"

namespace a320 {

void drawElecPanel(Panel& panel);
void setUpElecPanel(Panel& panel);
using ElecPanel = ConfiguredPanel<drawElecPanel, setUpElecPanel>;

} // namespace a320
