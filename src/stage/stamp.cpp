/*
 * Paints small drawings by copying cached pixmaps, keyed by fingerprint and transform. A picture
 * is made on the first call for a key, and again once the cache has dropped it.
 */
#include "stage/stamp.h"

#include <QPainter>
#include <QPixmapCache>

namespace a320 {
namespace {

constexpr double largestSide = 160;
constexpr double leastScale = 0.7;

QPixmap makePicture(const QRect& pixels, const QTransform& toPixels,
                    const std::function<void(QPainter&)>& draw) {
    QImage image(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setWorldTransform(toPixels * QTransform::fromTranslate(-pixels.x(), -pixels.y()));
    draw(painter);
    painter.end();
    return QPixmap::fromImage(std::move(image));
}

} // namespace

bool paintStamp(QPainter& painter, std::size_t fingerprint, const QRectF& bounds,
                const std::function<void(QPainter&)>& draw) {
    const double density = painter.device()->devicePixelRatio();
    const QTransform saved = painter.worldTransform();
    // The offset is left out so that like drawings at different places share one key.
    const QTransform toPixels(saved.m11() * density, saved.m12() * density, saved.m21() * density,
                              saved.m22() * density, 0, 0);
    // For an even scale the determinant is the scale squared, so the limit is 0.49. A drawing
    // mirrored in one axis has a negative one and is refused too.
    if (std::max(bounds.width(), bounds.height()) > largestSide ||
        toPixels.determinant() < leastScale * leastScale)
        return false;

    // The extra pixel on each side leaves room for smoothed edges: bounds from -10 to 10 at scale
    // 1.5 give -16 to 16.
    const QRect pixels = toPixels.mapRect(bounds).toAlignedRect().adjusted(-1, -1, 1, 1);
    const QString key = "stamp" + QString::number(qHash(toPixels, fingerprint));
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        picture = makePicture(pixels, toPixels, draw);
        QPixmapCache::insert(key, picture);
    }
    painter.setWorldTransform(QTransform::fromScale(1 / density, 1 / density));
    painter.drawPixmap((saved.map(QPointF()) * density).toPoint() + pixels.topLeft(), picture);
    painter.setWorldTransform(saved);
    return true;
}

} // namespace a320
