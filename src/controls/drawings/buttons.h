#pragma once

#include "stage/clip.h"

namespace a320 {

// Every button is centred on its origin.

inline constexpr Colour unlitLegend = 0x666666;
inline constexpr double squareButtonSize = 40;
inline constexpr QSizeF barKeySize(36, 28);
inline constexpr QSizeF ecpKeySize(40, 28);

/// The black cap of a key, for panels that have keys of their own.
void drawKeyCap(Shape& shape, const QRectF& key);

void drawFaultLightButton(Clip& button);
void drawGearIndicator(Clip& button);
/// From its top left corner.
void drawButtonTxtDots(Shape& dots);
void drawMasterButton(Clip& button);
void drawFireButton(Clip& button);

void drawRoundButton(Clip& button);
void drawSmallRoundButton(Clip& button);

/// A key without a light.
void drawPlainKey(Clip& key, QSizeF size, const QString& label);
void drawAllKey(Clip& key);
void drawRclKey(Clip& key);
void drawKeypadKey(Clip& key);
void drawEcpKey(Clip& key);
void drawGreenBarKey(Clip& key, QSizeF size);

} // namespace a320
