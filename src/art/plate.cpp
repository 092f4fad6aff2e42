/*
 * Paints the hardware of a panel straight into the caller's shape: plates with a screw in each
 * corner, seams and a close button. Later strokes cover earlier ones, so the order of calls
 * decides what is seen.
 */
#include "art/plate.h"

#include "art/ui.h"

namespace a320::art {

void drawPlate(Shape& shape, const QRectF& plate) {
    constexpr double screwInset = 8.5;
    shape.roundRect(grown(plate, -0.5), plateRadius, shadedDown({plateLight, plateDark}).rough());
    shape.roundRect(grown(plate, -0.9), plateRadius - 1, stroked(0x7F93A6, 1.1));
    // Last of the three outlines, so it covers the fill and the light line where they overlap.
    shape.roundRect(plate, plateRadius, stroked(0x27323D));
    const QRectF screws = grown(plate, -screwInset);
    drawScrew(shape, screws.topLeft(), 60);
    drawScrew(shape, screws.topRight(), 110);
    drawScrew(shape, screws.bottomLeft(), 25);
    drawScrew(shape, screws.bottomRight(), 75);
}

void drawScrew(Shape& shape, QPointF centre, double slotAngle) {
    shape.circle(centre, 4, shadedRound(0xA3B2C0, 0x5A6C7E).outlined(0x303D4A, 0.8));
    shape.line(polar(centre, 3, slotAngle), polar(centre, -3, slotAngle), stroked(0x303D4A, 1.1));
}

// For a level seam at y = 10 the highlight runs at y = 11, just below the dark line.
void drawSeam(Shape& shape, QPointF from, QPointF to) {
    const QPointF lit(1, 1);
    shape.line(from + lit, to + lit, stroked(0xFFFFFF, 0.7, 0.2).sharp());
    shape.line(from, to, stroked(0x27323D, 1.4).sharp());
}

void drawCloseButton(Sprite& button) {
    button.graphics().circle({}, 10, filled(ui::surface).outlined(ui::ink, 1.2));
    ui::drawCross(button.graphics(), {}, 7.5, ui::ink);
}

} // namespace a320::art
