/*
 * Declares the call that draws the strip beside the system page.
 */
#pragma once

#include "core/aircraft_variant.h"
#include "stage/sprite.h"

namespace a320 {

void drawBottomStrip(Sprite& display, AircraftVariant variant);

} // namespace a320
