#pragma once

#include "stage/sprite.h"

namespace a320 {

void drawProbeCross(Sprite& cross);
void drawObjectControlPanel(Sprite& window);

} // namespace a320
