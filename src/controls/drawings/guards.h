#pragma once

#include "stage/clip.h"

namespace a320 {

// Each hinges at its top, and ends just above a confirmation tooltip at that position.

/// Frames with a window, over a square button.
void drawRedButtonGuard(Clip& guard, QPointF tooltip);
void drawGreyButtonGuard(Clip& guard, QPointF tooltip);
/// Solid flaps, over a round button.
void drawRedFlapGuard(Clip& guard, QPointF tooltip);
void drawBlackFlapGuard(Clip& guard, QPointF tooltip);
/// A wire cage.
void drawFireGuard(Clip& guard, QPointF tooltip);

} // namespace a320
