/*
 * Declares one drawing function per system page, which builds that page on the given root sprite;
 * the fuel and wheel pages also take the aircraft variant.
 */
#pragma once

#include "core/aircraft_variant.h"
#include "stage/sprite.h"

namespace a320 {

void drawApuPage(Sprite& root);
void drawBleedPage(Sprite& root);
void drawCondPage(Sprite& root);
void drawCruisePage(Sprite& root);
void drawDoorPage(Sprite& root);
void drawElecPage(Sprite& root);
void drawFctlPage(Sprite& root);
void drawFuelPage(Sprite& root, AircraftVariant variant);
void drawHydPage(Sprite& root);
void drawPressPage(Sprite& root);
void drawWheelPage(Sprite& root, AircraftVariant variant);

} // namespace a320
