/*
 * Draws both waiting looks and the failure message, hiding none.
 */
#pragma once

#include "stage/sprite.h"

namespace a320 {

void drawLoadingOverlay(Sprite& overlay, bool withWayBack);

} // namespace a320
