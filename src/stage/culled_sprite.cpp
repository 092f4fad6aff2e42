/*
 * Shows or hides the scene items alone, so the children's own visible state stays untouched.
 */
#include "stage/culled_sprite.h"

#include <QGraphicsItem>

namespace a320 {

void CulledSprite::paintOnly(const QRectF& area) {
    const QList<QGraphicsItem*> items = item().childItems();
    for (QGraphicsItem* child : items)
        child->setVisible(area.contains(child->pos()));
}

} // namespace a320
