#pragma once

#include "panels/set_up.h"

namespace a320 {

/// The collar of the altitude knob points this far left for steps of 100 ft, right for 1000 ft.
inline constexpr double altitudeStepAngle = 30;

void drawFcuPanel(Panel& panel);
void setUpFcuPanel(Panel& panel);
using FcuPanel = ConfiguredPanel<drawFcuPanel, setUpFcuPanel>;

} // namespace a320
