/*
 * Joins the FIRE panel's drawing and set-up functions into one ConfiguredPanel type.
 */
#pragma once

#include "panels/set_up.h"

namespace a320 {

void drawFirePanel(Panel& panel);
void setUpFirePanel(Panel& panel);
using FirePanel = ConfiguredPanel<drawFirePanel, setUpFirePanel>;

} // namespace a320
