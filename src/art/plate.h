#pragma once

#include "stage/sprite.h"

/// What cockpit panels are made of.
namespace a320::art {

inline constexpr Colour plateLight = 0x6B8299;
inline constexpr Colour plateDark = 0x52677C;
inline constexpr Colour placardWhite = 0xF4F7FA;
inline constexpr Colour flowGreen = 0x4BE08A;
inline constexpr double plateRadius = 5;

/// Lettering on a plate, centred on its position.
inline constexpr TextFormat placard{Face::Placard,  8.5, placardWhite, Align::Centre,
                                    Anchor::Middle, 0,   9.5};
inline constexpr TextFormat smallPlacard{Face::Placard,  7.5, placardWhite, Align::Centre,
                                         Anchor::Middle, 0,   8.5};
/// The name of a panel or of a group on it.
inline constexpr TextFormat titlePlacard{Face::Placard,  10.5, placardWhite, Align::Centre,
                                         Anchor::Middle, 0,    11.5};

/// A blue-grey plate with a fastener in each corner.
void drawPlate(Shape& shape, const QRectF& plate);
void drawScrew(Shape& shape, QPointF centre, double slotAngle = 60);
/// The joint between two plates of one panel.
void drawSeam(Shape& shape, QPointF from, QPointF to);
/// Centred on the origin.
void drawCloseButton(Sprite& button);

} // namespace a320::art
