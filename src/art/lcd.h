/*
 * Draws a dark, shaded window with a faint light rim showing along its lower edge, and supplies
 * the amber, centred formats for the digits and legends on it.
 */
#pragma once

#include "stage/sprite.h"

/// The lit windows of the cockpit panels.
namespace a320::art {

inline constexpr Colour lcdAmber = 0xFFD596;

inline constexpr TextFormat lcdDigits{Face::Legend, 16, lcdAmber, Align::Centre, Anchor::Middle};
inline constexpr TextFormat lcdLegend{Face::Placard, 7.5, lcdAmber, Align::Centre, Anchor::Middle};

inline void drawLcdWindow(Shape& shape, const QRectF& window) {
    shape.roundRect(window.translated(0, 0.8), 3, stroked(0xFFFFFF, 1, 0.22));
    shape.roundRect(window, 2.5, shadedDown({0x050505, 0x1B1712}).outlined(0x171C21, 1.4));
}

} // namespace a320::art
