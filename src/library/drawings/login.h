#pragma once

#include "core/aircraft_variant.h"
#include "stage/sprite.h"

namespace a320 {

inline constexpr Colour placeholderColour = 0xACACAC;
inline constexpr Colour typedColour = 0x16202B;

void drawSplash(Sprite& splash);
/// The title, the form, the two notices and the look of an automatic login.
void drawLoginPanel(Sprite& panel, AircraftVariant variant);
/// Words the login's no-internet notice for a service that does not answer, or is not set up.
void wordNoServiceNotice(Sprite& notice, bool configured);

} // namespace a320
