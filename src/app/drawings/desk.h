#pragma once

#include "stage/sprite.h"

namespace a320 {

class Trainer;

/// Places every child of a flight desk.
void drawFlightDesk(Sprite& desk, Trainer& trainer);

} // namespace a320
