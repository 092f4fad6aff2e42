#pragma once

#include "stage/sprite.h"

#include <QPixmap>

namespace a320 {

/// A still drawing of many parts that repaints as one picture.
///
/// The picture is made again whenever the window's scale changes, so it stays sharp. It is kept
/// here because one of this size would push everything else out of the toolkit's shared cache.
class Snapshot : public DisplayObject {
public:
    /// Only that area of the content shows. On a ground of its own it is quicker to paint.
    explicit Snapshot(const QRectF& area, std::optional<Colour> ground = std::nullopt)
        : area_(area), ground_(ground) {}

    /// What is pictured. It is off the stage and takes no events; call refresh() after a change.
    Sprite& content() { return content_; }
    void refresh();

protected:
    QRectF contentBounds() const override { return area_; }
    void paint(QPainter& painter, const PaintContext& context) const override;

private:
    void makePicture(QSizeF pixelsPerUnit) const;

    QRectF area_;
    std::optional<Colour> ground_;
    Sprite content_;
    mutable QPixmap picture_;
    mutable QSizeF pixelsPerUnit_;
};

} // namespace a320
