#pragma once

#include "stage/clip.h"

namespace a320 {

/// The middle of the confirmation's upper edge, from its origin. A control is drawn to end there.
inline constexpr QPointF confirmationTop(21.5, 0);
/// The badge that counts down and then shows the result, from the same origin.
inline constexpr QRectF confirmationBadge(confirmationTop.x() - 37, 4, 74, 16);
/// The child that points from the badge at the control.
inline constexpr auto confirmationTip = "tip";

void drawConfirmation(Clip& tooltip);
void drawIncorrectMarker(Clip& marker);

/// Undoes the scales of the object's ancestors, as they are now.
void keepDrawnSize(DisplayObject& object);

} // namespace a320
