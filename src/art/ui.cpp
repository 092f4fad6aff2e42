/*
 * Draws the basic shapes of the interface into a shape the caller owns. Sizes scale the strokes of
 * the marks, and drawCard lays its shadow before its face because the shadow has a hole in the
 * middle.
 */
#include "art/ui.h"

namespace a320::ui {

void drawShadow(Shape& shape, const QRectF& rect, double radius) {
    constexpr double spread = 2.5;
    QPainterPath ring;
    ring.addRoundedRect(grown(rect, spread).translated(0, 2), radius + spread, radius + spread);
    // What casts the shadow covers its middle, which would be dear to fill.
    ring.addRect(grown(rect, -radius));
    shape.path(ring, filled(0x000000, 0.35).rough());
}

void drawCard(Shape& shape, const QRectF& rect, Colour edge) {
    drawShadow(shape, rect, cornerRadius);
    shape.roundRect(rect, cornerRadius, filled(surface).outlined(edge));
}

void drawButtonFace(Shape& shape, const QRectF& rect, Colour colour) {
    shape.roundRect(rect, cornerRadius - 1, filled(colour).outlined(0xFFFFFF, 1, 0.16));
}

void drawTick(Shape& shape, QPointF centre, double size, Colour colour) {
    shape.polyline({centre + size * QPointF(-0.5, 0.02), centre + size * QPointF(-0.15, 0.36),
                    centre + size * QPointF(0.5, -0.36)},
                   stroked(colour, size * 0.2));
}

void drawCross(Shape& shape, QPointF centre, double size, Colour colour) {
    const QRectF box = centred(centre, size, size);
    const Paint stroke = stroked(colour, size * 0.22);
    shape.line(box.topLeft(), box.bottomRight(), stroke);
    shape.line(box.topRight(), box.bottomLeft(), stroke);
}

} // namespace a320::ui
