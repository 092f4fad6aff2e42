#pragma once

#include "stage/sprite.h"

namespace a320 {

/// Fills the stage with a runway at dusk, seen from short final, low in the picture.
void addApproachScene(Sprite& screen);

} // namespace a320
