#pragma once

#include "driver/deck.h"

namespace a320 {

/// Presses Play, then works the keys of some steps as a trainee would, each as far as it goes,
/// and sits out at most a few seconds of each step's delay. Whatever the drill asks is tried,
/// however wrong.
/// Says whether the drill could be played.
bool playSomeSteps(Deck& deck, int steps);

} // namespace a320
