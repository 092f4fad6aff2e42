#pragma once

#include "stage/sprite.h"

/// The look of the trainer's own interface: buttons, boxes, side pages and account screens.
namespace a320::ui {

inline constexpr Colour backdrop = 0x10151B;
inline constexpr Colour surface = 0x1C242E;
inline constexpr Colour raised = 0x2C3744;
inline constexpr Colour border = 0x46566A;
inline constexpr Colour ink = 0xF1F5F9;
inline constexpr Colour mutedInk = 0x9FB0C3;
inline constexpr Colour accent = 0x3F8CD6;
inline constexpr Colour highlight = 0x6FD3FF;
inline constexpr Colour success = 0x22A05A;
inline constexpr Colour caution = 0xE9B93A;
inline constexpr Colour danger = 0xE5534B;

inline constexpr double cornerRadius = 8;

inline constexpr TextFormat body{Face::Prose, 12.5, ink};
inline constexpr TextFormat caption{Face::Prose, 10.5, mutedInk};
inline constexpr TextFormat heading{Face::ProseBold, 15, ink};
inline constexpr TextFormat title{Face::ProseBold, 24, ink};
inline constexpr TextFormat buttonLabel{Face::ProseBold, 13, ink, Align::Centre, Anchor::Middle};

/// A soft shadow below a rounded rectangle that is drawn afterwards.
void drawShadow(Shape& shape, const QRectF& rect, double radius);
/// A floating box with its shadow.
void drawCard(Shape& shape, const QRectF& rect, Colour edge = border);
void drawButtonFace(Shape& shape, const QRectF& rect, Colour colour = raised);
void drawTick(Shape& shape, QPointF centre, double size, Colour colour);
void drawCross(Shape& shape, QPointF centre, double size, Colour colour);

} // namespace a320::ui
