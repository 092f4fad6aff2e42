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

/// How a message box is laid out, so that the two fit their room.
struct InfoForm {
    bool wide = false;
    /// The pair stands lower than its foot, over the glareshield's top edge.
    bool sunk = false;
    double textSize;
};

/// How high the message boxes may reach above their foot: the hotspots of the overhead's lowest
/// panels have their middles above that, and a quick click there must find them.
inline constexpr double infoRoom = 70.5;
/// How far the pair may stand below its foot, when they do not fit otherwise.
inline constexpr double infoSink = 15;
inline constexpr double infoGap = 2;

void drawInfoBox(Clip& box);
/// From the most to the least comfortable.
std::vector<InfoForm> infoForms();
void arrangeInfoBox(Clip& box, const InfoForm& form);

} // namespace a320
