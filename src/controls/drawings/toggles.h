#pragma once

#include "stage/clip.h"

namespace a320 {

// Each is centred on its origin and leans its lever by frame, from the top or from the left.

/// The area that takes presses on an upright toggle.
inline constexpr QSizeF toggleSize(28, 40);

void drawBatToggle(Clip& toggle);
void drawCappedToggle(Clip& toggle);
/// The stout kind that has to be pulled before it moves.
void drawLockingToggle(Clip& toggle);
void drawPaddleToggle(Clip& toggle);
void drawSidewaysToggle(Clip& toggle);

} // namespace a320
