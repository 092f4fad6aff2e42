/*
 * Builds the pieces from which the side pages are drawn. rounded supplies the outline that draw
 * fills twice, once in the header's colour and once, smaller, in the paper's. The functions that
 * add children give the arrow and the window names, by which the pages find them later.
 */
#include "trainer/side_pages/drawings/sheet.h"

#include "trainer/side_pages/drawings/widgets.h"

namespace a320::sheet {

QPainterPath rounded(const QRectF& rect, Qt::Edges square) {
    // A corner is square if either of its edges is, so LeftEdge alone squares both left corners.
    // The value is a diameter, as arcTo takes the box of the whole circle.
    const auto corner = [&](Qt::Edges edges) { return square & edges ? 0 : 2 * radius; };
    const double topLeft = corner(Qt::TopEdge | Qt::LeftEdge);
    const double topRight = corner(Qt::TopEdge | Qt::RightEdge);
    const double bottomRight = corner(Qt::BottomEdge | Qt::RightEdge);
    const double bottomLeft = corner(Qt::BottomEdge | Qt::LeftEdge);

    QPainterPath path(rect.topLeft() + QPointF(0, topLeft / 2));
    // Goes clockwise. arcTo first draws a line to the start of its arc, which yields the straight
    // sides; normalized() is needed because `inwards` can make the size negative.
    const auto turn = [&](QPointF point, QPointF inwards, double size, double from) {
        if (size == 0)
            path.lineTo(point);
        else
            path.arcTo(QRectF(point, point + inwards * size).normalized(), from, -90);
    };
    turn(rect.topLeft(), {1, 1}, topLeft, 180);
    turn(rect.topRight(), {-1, 1}, topRight, 90);
    turn(rect.bottomRight(), {-1, -1}, bottomRight, 0);
    turn(rect.bottomLeft(), {1, -1}, bottomLeft, -90);
    path.closeSubpath();
    return path;
}

void draw(Shape& shape, const QRectF& rect, Qt::Edges square, Colour paper, double headerHeight,
          Colour header) {
    shape.path(rounded(rect, square), filled(header));
    // The header's colour stays as a rim, which sets the sheet off from the flight deck.
    shape.path(rounded(rect.adjusted(1, headerHeight, -1, -1), square | Qt::TopEdge),
               filled(paper));
}

void addExtent(Sprite& page, const QRectF& area) {
    Shape& extent = page.addShape().rect(area, hitArea());
    extent.hide();
}

void addArrow(Sprite& page, const QString& name, QPointF centre, double degrees, Colour colour) {
    constexpr double size = 24;
    Shape& shape = page.addAt(centre, name).graphics();
    shape.rect(centred({}, size, size), hitArea()).circle({}, 9.5, filled(0x000000, 0.16));
    drawChevron(shape, {}, degrees, colour);
}

Sprite& addWindow(Sprite& main, const QRectF& window) {
    auto& mask = main.add("maskMc");
    mask.graphics().rect(window, hitArea());
    mask.setMask(window);
    // Placed at the window's corner, so content at (0, 0) starts at its top left.
    return mask.addAt(window.topLeft(), "containerMc");
}

} // namespace a320::sheet
