#pragma once

#include "stage/clip.h"

namespace a320 {

// Each is centred on its origin. What turns is the child `btn`, which points up at rotation 0.

/// The grey knob with a pointed grip.
void drawPointerKnob(Clip& knob, double radius);
void drawSmallSelectorKnob(Clip& knob);
void drawSelectorKnob(Clip& knob);
void drawLargeSelectorKnob(Clip& knob);

/// A round knob with an index line.
void drawRoundKnob(Clip& knob, double radius);
void drawDimmerKnob(Clip& knob);
/// Has no index, and the child `spinner` turns.
void drawFlutedKnob(Clip& knob);
void drawParkBrakeHandle(Clip& knob);

} // namespace a320
