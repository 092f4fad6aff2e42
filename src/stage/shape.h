#pragma once

#include "stage/display_object.h"

#include <QPainterPath>
#include <QPolygonF>

namespace a320 {

/// The point at that distance from `centre`, at an angle clockwise from twelve o'clock.
QPointF polar(QPointF centre, double radius, double degrees);
QRectF centred(QPointF centre, double width, double height);
/// The rectangle with every side moved outwards (inwards for a negative margin).
QRectF grown(const QRectF& rect, double margin);

/// Vector figures, painted in the order they were drawn.
class Shape : public DisplayObject {
public:
    Shape& path(const QPainterPath& path, const Paint& paint);
    Shape& rect(const QRectF& rect, const Paint& paint);
    Shape& roundRect(const QRectF& rect, double radius, const Paint& paint);
    Shape& circle(QPointF centre, double radius, const Paint& paint);
    Shape& ellipse(const QRectF& rect, const Paint& paint);
    Shape& line(QPointF from, QPointF to, const Paint& paint);
    Shape& polyline(const QList<QPointF>& points, const Paint& paint);
    Shape& polygon(const QList<QPointF>& points, const Paint& paint);
    /// Angles as for polar().
    Shape& arc(QPointF centre, double radius, double fromDegrees, double toDegrees,
               const Paint& paint);
    Shape& clear();

    /// Paints a small drawing from a picture that all shapes of the same figures share. It may then
    /// lie half a pixel from its true place.
    void setStamped() { stamped_ = true; }

    bool empty() const { return figures_.empty(); }
    bool covers(QPointF local) const override;

protected:
    QRectF contentBounds() const override { return bounds_; }
    void paint(QPainter& painter, const PaintContext& context) const override;

private:
    struct Figure {
        QPainterPath path;
        Paint paint;
        QRectF bounds;
        /// Rectangles have a much quicker way through the painter.
        bool isRect = false;
    };

    Shape& add(const QPainterPath& path, const Paint& paint, bool isRect);
    void paintFigures(QPainter& painter, const PaintContext& context) const;
    std::size_t fingerprint() const;

    std::vector<Figure> figures_;
    QRectF bounds_;
    bool stamped_ = false;
};

} // namespace a320
