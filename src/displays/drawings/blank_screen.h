#pragma once

#include "stage/clip.h"

namespace a320 {

/// The cover of a flight display that has no picture to show. It starts hidden.
void drawBlankScreen(Clip& cover, const QRectF& screen);

} // namespace a320
