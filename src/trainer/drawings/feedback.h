#pragma once

#include "stage/clip.h"

namespace a320 {

/// The middle of the confirmation's upper edge, from its origin. A control is drawn to end there.
inline constexpr QPointF confirmationTop(21.5, 0);

void drawConfirmation(Clip& tooltip);
void drawIncorrectMarker(Clip& marker);

/// Undoes the scales of the object's ancestors, as they are now.
void keepDrawnSize(DisplayObject& object);

} // namespace a320
