#pragma once

#include "stage/clip.h"

namespace a320 {

inline constexpr QRectF trainerButtonFace{0, 0, 80, 32};

void drawTrainerButton(Clip& button, const QString& label);
void drawRestartButton(Clip& button);
void drawCloseButton(Clip& button);
void drawPlayButton(Clip& button);
void drawHelpButton(Clip& button);
void drawHelpPin(Clip& pin);

void drawHelpBox(Clip& box);
/// Fits the card around the texts that show.
void arrangeHelpBox(Clip& box);

void drawInfoBox(Clip& box);
void arrangeInfoBox(Clip& box);

} // namespace a320
