#pragma once

#include "stage/sprite.h"

namespace a320 {

// Small pictures that the account screens share. Each is drawn around `centre`.

/// The trainer's emblem, an attitude indicator.
void drawEmblem(Shape& shape, QPointF centre, double radius);
void drawGear(Shape& shape, QPointF centre, Colour colour);
void drawDownloadArrow(Shape& shape, QPointF centre, Colour colour);
void drawDownloadedMark(Shape& shape, QPointF centre);
/// Radio waves, struck through.
void drawNoSignal(Shape& shape, QPointF centre, double size, Colour colour);

/// A text from the service as one line, short enough to lay out.
inline QString oneLine(const QString& text) {
    constexpr qsizetype longest = 200;
    return text.left(longest).replace('\n', ' ');
}

/// A labelled button that takes the pointer as one object.
Sprite& addButton(Sprite& parent, const QString& name, const QRectF& rect, const QString& label,
                  Colour colour);

} // namespace a320
