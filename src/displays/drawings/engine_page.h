/*
 * Offers the call that draws the engine page for a variant.
 */
#pragma once

#include "core/aircraft_variant.h"
#include "stage/sprite.h"

namespace a320 {

void drawEnginePage(Sprite& display, AircraftVariant variant);

} // namespace a320
