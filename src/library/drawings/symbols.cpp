/*
 * Draws the small symbols and the button that several screens share, straight into shapes the
 * caller supplies. Each symbol adds to the shape without clearing it, so several can share one,
 * and a caller that redraws must clear it first. Within a symbol, later strokes cover earlier
 * ones.
 */
#include "library/drawings/symbols.h"

#include "art/ui.h"

namespace a320 {

void drawEmblem(Shape& shape, QPointF centre, double radius) {
    constexpr Colour sky = 0x2F8FE0;
    constexpr Colour earth = 0x8A5A2B;
    // Points are given in parts of the radius, with y growing downwards, so the emblem keeps its
    // proportions at any size.
    const auto at = [&](double x, double y) { return centre + radius * QPointF(x, y); };
    const QRectF disc = centred(centre, 2 * radius, 2 * radius);

    QPainterPath ground;
    // Qt counts these angles anticlockwise from three o'clock. The arc runs from 184 to 356, so
    // both ends lie 4 degrees below the middle and the fill closes along a level chord. Without
    // the move, arcTo would first draw a line from the path's origin.
    ground.arcMoveTo(disc, 184);
    ground.arcTo(disc, 184, 172);
    shape.ellipse(disc, filled(sky)).path(ground, filled(earth));

    const Paint scale = stroked(ui::ink, radius / 20);
    shape.line(polar(centre, radius, 94), polar(centre, radius, -94), scale);
    shape.line(at(-0.17, -0.33), at(0.17, -0.33), scale).line(at(-0.3, -0.6), at(0.3, -0.6), scale);
    shape.line(at(-0.17, 0.5), at(0.17, 0.5), scale);

    const Paint wings = stroked(0xFFE25A, radius / 8);
    for (const double side : {-1.0, 1.0})
        shape.polyline({at(0.7 * side, -0.08), at(0.3 * side, -0.08), at(0.3 * side, 0.16)}, wings);
    shape.circle(at(0, -0.08), radius / 12, filled(0xFFE25A));
    // The rim comes last to cover the edges of both fills.
    shape.ellipse(disc, stroked(ui::ink, radius / 12));
}

void drawGear(Shape& shape, QPointF centre, Colour colour) {
    constexpr int teeth = 8;
    constexpr double root = 7.2;
    constexpr double tip = 9.8;
    QList<QPointF> outline;
    for (int tooth = 0; tooth < teeth; ++tooth) {
        const double angle = 360.0 * tooth / teeth;
        // Teeth stand 45 degrees apart. The first runs from -14 to 14 at its root and the next
        // starts at 31, which leaves a gap of 17 between them.
        outline << polar(centre, root, angle - 14) << polar(centre, tip, angle - 8)
                << polar(centre, tip, angle + 8) << polar(centre, root, angle + 14);
    }
    shape.polygon(outline, stroked(colour, 1.5)).circle(centre, 3, stroked(colour, 1.5));
}

void drawDownloadArrow(Shape& shape, QPointF centre, Colour colour) {
    const auto at = [&](double x, double y) { return centre + QPointF(x, y); };
    const Paint stroke = stroked(colour, 1.5);
    shape.line(at(0, -7), at(0, 2.5), stroke).polyline({at(-4, -1), at(0, 3), at(4, -1)}, stroke);
    shape.polyline({at(-6.5, 3.5), at(-6.5, 7), at(6.5, 7), at(6.5, 3.5)}, stroke);
}

void drawDownloadedMark(Shape& shape, QPointF centre) {
    shape.circle(centre, 8, filled(ui::success));
    ui::drawTick(shape, centre, 8, 0xFFFFFF);
}

void drawNoSignal(Shape& shape, QPointF centre, double size, Colour colour) {
    // The waves rise from a point below the centre, so that the whole picture is balanced around
    // it. At size 26 the point is 9.4 below and the widest wave reaches 9.9 above.
    const QPointF source = centre + QPointF(0, size * 0.36);
    const Paint stroke = stroked(colour, size / 13);
    for (const double reach : {0.26, 0.5, 0.74})
        shape.arc(source, size * reach, -44, 44, stroke);
    shape.circle(source, size / 16, filled(colour));
    shape.line(centre + size * QPointF(-0.42, -0.46), centre + size * QPointF(0.42, 0.38), stroke);
}

Sprite& addButton(Sprite& parent, const QString& name, const QRectF& rect, const QString& label,
                  Colour colour) {
    auto& button = parent.addAt(rect.topLeft(), name);
    const QRectF face({}, rect.size());
    ui::drawButtonFace(button.graphics(), face, colour);
    button.addText(face.center(), label, ui::buttonLabel.sized(14));
    // Leaves the button itself as the only target, so its label cannot take a press away from it.
    button.setChildrenTakePointer(false);
    button.setButtonMode(true);
    return button;
}

} // namespace a320
