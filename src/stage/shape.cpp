/*
 * Holds a list of figures, each a path with its paint and bounds, and draws and hit-tests them.
 * The drawing methods all end in add(), which also widens the bounds of the whole shape. Painting
 * goes through a stamp looked up by fingerprint where that is possible, and otherwise figure by
 * figure.
 */
#include "stage/shape.h"

#include "stage/stamp.h"

#include <QPainter>
#include <QtMath>
#include <algorithm>

namespace a320 {
namespace {

// Replaces the colour but keeps each opacity, so a gradient that fades from opaque to clear still
// fades, now in the tint. An absent brush must be returned as it is, since a brush made from a
// colour would fill the figure. Copying the gradient as a plain QGradient loses nothing, because
// that class itself holds the type and coordinates.
QBrush tinted(const QBrush& brush, Colour tint) {
    if (brush.style() == Qt::NoBrush)
        return brush;
    if (!brush.gradient())
        return toQColor(tint, brush.color().alphaF());
    QGradient gradient = *brush.gradient();
    QGradientStops stops = gradient.stops();
    for (auto& stop : stops)
        stop.second = toQColor(tint, stop.second.alphaF());
    gradient.setStops(stops);
    return gradient;
}

Paint tinted(Paint paint, Colour tint) {
    paint.brush = tinted(paint.brush, tint);
    paint.pen.setBrush(tinted(paint.pen.brush(), tint));
    return paint;
}

std::size_t hashOf(const QBrush& brush, std::size_t hash) {
    hash = qHashMulti(hash, int(brush.style()), brush.color().rgba());
    const QGradient* gradient = brush.gradient();
    if (!gradient)
        return hash;
    for (const auto& [place, colour] : gradient->stops())
        hash = qHashMulti(hash, place, colour.rgba());
    // shadedDown() and shadedAcross() with the same colours differ only in this point, (0, 1)
    // against (1, 0).
    if (gradient->type() == QGradient::LinearGradient) {
        const QPointF end = static_cast<const QLinearGradient*>(gradient)->finalStop();
        hash = qHashMulti(hash, end.x(), end.y());
    }
    return hash;
}

bool hasOutline(const Paint& paint) {
    return paint.pen.style() != Qt::NoPen;
}

// A gradient is not judged by the brush's colour, which says nothing about its stops.
bool isBlank(const Paint& paint) {
    return !hasOutline(paint) && !paint.brush.gradient() && paint.brush.color().alpha() == 0;
}

} // namespace

// Zero degrees points up and angles grow clockwise, as y runs downwards: 90 degrees at radius 10
// lies 10 to the right of the centre.
QPointF polar(QPointF centre, double radius, double degrees) {
    const double radians = qDegreesToRadians(degrees);
    return centre + radius * QPointF(std::sin(radians), -std::cos(radians));
}

QRectF centred(QPointF centre, double width, double height) {
    return {centre.x() - width / 2, centre.y() - height / 2, width, height};
}

QRectF grown(const QRectF& rect, double margin) {
    return rect.adjusted(-margin, -margin, margin, margin);
}

Shape& Shape::add(const QPainterPath& path, const Paint& paint, bool isRect) {
    // Half of the outline lies outside the path, so a pen 4 wide adds 2 on each side.
    const double reach = hasOutline(paint) ? paint.pen.widthF() / 2 : 0;
    const QRectF bounds = grown(path.boundingRect(), reach);
    prepareBoundsChange();
    figures_.push_back({path, paint, bounds, isRect});
    // Uniting with a null rectangle gives the other one, so the first figure does not stretch the
    // bounds to the origin.
    bounds_ |= bounds;
    return *this;
}

Shape& Shape::path(const QPainterPath& path, const Paint& paint) {
    return add(path, paint, false);
}

Shape& Shape::rect(const QRectF& rect, const Paint& paint) {
    QPainterPath figure;
    figure.addRect(rect);
    return add(figure, paint, true);
}

Shape& Shape::roundRect(const QRectF& rect, double radius, const Paint& paint) {
    QPainterPath figure;
    figure.addRoundedRect(rect, radius, radius);
    return path(figure, paint);
}

Shape& Shape::circle(QPointF centre, double radius, const Paint& paint) {
    return ellipse(centred(centre, 2 * radius, 2 * radius), paint);
}

Shape& Shape::ellipse(const QRectF& rect, const Paint& paint) {
    QPainterPath figure;
    figure.addEllipse(rect);
    return path(figure, paint);
}

Shape& Shape::line(QPointF from, QPointF to, const Paint& paint) {
    return polyline({from, to}, paint);
}

Shape& Shape::polyline(const QList<QPointF>& points, const Paint& paint) {
    QPainterPath figure;
    figure.addPolygon(QPolygonF(points));
    return path(figure, paint);
}

Shape& Shape::polygon(const QList<QPointF>& points, const Paint& paint) {
    QPainterPath figure;
    figure.addPolygon(QPolygonF(points));
    // Joins the last point to the first, so that the outline runs all the way round, unlike a
    // polyline's.
    figure.closeSubpath();
    return path(figure, paint);
}

Shape& Shape::arc(QPointF centre, double radius, double fromDegrees, double toDegrees,
                  const Paint& paint) {
    QPainterPath figure(polar(centre, radius, fromDegrees));
    // Qt measures from three o'clock anticlockwise, and polar() from the top clockwise. An arc
    // from 0 to 90 therefore starts at 90 and sweeps -90, from the top to the right. The path
    // already begins at that point, so no joining line is added.
    figure.arcTo(centred(centre, 2 * radius, 2 * radius), 90 - fromDegrees,
                 fromDegrees - toDegrees);
    return path(figure, paint);
}

Shape& Shape::clear() {
    prepareBoundsChange();
    figures_.clear();
    bounds_ = {};
    return *this;
}

bool Shape::covers(QPointF local) const {
    // The boxes are tested first because building a stroke is much more work.
    if (!bounds_.contains(local))
        return false;
    return std::ranges::any_of(figures_, [&](const Figure& figure) {
        if (!figure.bounds.contains(local))
            return false;
        // A fully transparent brush counts here; only an absent one does not.
        if (figure.paint.brush.style() != Qt::NoBrush && figure.path.contains(local))
            return true;
        // The stroker turns the outline into an area, so a point on a thin line's width is a hit
        // too.
        return hasOutline(figure.paint) &&
               QPainterPathStroker(figure.paint.pen).createStroke(figure.path).contains(local);
    });
}

// Depends on the figures and their order, not on the object, so two shapes built alike get the
// same value. The bounds are left out because they follow from the path and the pen.
std::size_t Shape::fingerprint() const {
    std::size_t hash = 0;
    for (const auto& [path, paint, bounds, isRect] : figures_) {
        for (int index = 0; index < path.elementCount(); ++index) {
            const QPainterPath::Element element = path.elementAt(index);
            hash = qHashMulti(hash, element.x, element.y, int(element.type));
        }
        hash = qHashMulti(hashOf(paint.brush, hashOf(paint.pen.brush(), hash)), paint.pen.widthF(),
                          int(paint.pen.style()), int(paint.pen.capStyle()));
    }
    return hash;
}

void Shape::paint(QPainter& painter, const PaintContext& context) const {
    // The stamp is painted with the full bounds as exposed, so that it does not hold just the part
    // that needs repainting now.
    const auto whole = [&](QPainter& stamp) { paintFigures(stamp, {bounds_, context.tint}); };
    // The fingerprint knows nothing of the tint, so a tinted shape is painted directly, as it is
    // when no stamp could be painted.
    if (!stamped_ || context.tint || !paintStamp(painter, fingerprint(), bounds_, whole))
        paintFigures(painter, context);
}

void Shape::paintFigures(QPainter& painter, const PaintContext& context) const {
    // The margin keeps figures whose smoothed edge just reaches into the exposed area.
    const QRectF exposed = grown(context.exposed, 1);
    for (const Figure& figure : figures_) {
        if (!figure.bounds.intersects(exposed) || isBlank(figure.paint))
            continue;
        const Paint paint = context.tint ? tinted(figure.paint, *context.tint) : figure.paint;
        painter.setRenderHint(QPainter::Antialiasing, paint.smooth);
        painter.setBrush(paint.brush);
        painter.setPen(paint.pen);
        if (figure.isRect)
            painter.drawRect(figure.path.boundingRect());
        else
            painter.drawPath(figure.path);
    }
}

} // namespace a320
