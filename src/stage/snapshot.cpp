/*
 * Draws a sprite tree into a pixmap and copies that pixmap on later paints, as long as the scale
 * stays the same. paint() compares the scale with the one last pictured and calls makePicture()
 * when it differs or no picture exists.
 */
#include "stage/snapshot.h"

#include <QPainter>
#include <QtMath>

namespace a320 {

void Snapshot::refresh() {
    picture_ = {};
    repaint();
}

void Snapshot::makePicture(QSizeF pixelsPerUnit) const {
    pixelsPerUnit_ = pixelsPerUnit;
    QImage image(qCeil(area_.width() * pixelsPerUnit.width()),
                 qCeil(area_.height() * pixelsPerUnit.height()),
                 ground_ ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return;
    image.fill(ground_ ? toQColor(*ground_) : Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(pixelsPerUnit.width(), pixelsPerUnit.height());
    painter.translate(-area_.topLeft());
    content_.render(painter);
    painter.end();
    picture_ = QPixmap::fromImage(std::move(image));
}

void Snapshot::paint(QPainter& painter, const PaintContext&) const {
    const QTransform toWindow = painter.worldTransform();
    // An upright picture cannot stand in for a turned or mirrored one, so the content is drawn
    // live. A half turn does not count as rotating but has negative factors.
    if (toWindow.isRotating() || toWindow.m11() <= 0 || toWindow.m22() <= 0) {
        content_.render(painter);
        return;
    }
    const double density = painter.device()->devicePixelRatio();
    // At scale 1.5 on a display of density 2, one unit takes 3 pixels.
    const QSizeF pixelsPerUnit(toWindow.m11() * density, toWindow.m22() * density);
    if (picture_.isNull() || pixelsPerUnit != pixelsPerUnit_)
        makePicture(pixelsPerUnit);

    // Pixel for pixel: resampling would blur the picture and cost more.
    painter.setWorldTransform(QTransform::fromScale(1 / density, 1 / density));
    painter.drawPixmap((toWindow.map(area_.topLeft()) * density).toPoint(), picture_);
    painter.setWorldTransform(toWindow);
}

} // namespace a320
