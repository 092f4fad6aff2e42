#pragma once

#include "stage/clip.h"

namespace a320 {

/// Both are centred on their origin.
void drawPressureSetting(Clip& readout, int hectopascals);
void drawTransponderSetting(Clip& readout, int code);

} // namespace a320
