/*
 * Passes Graphics View's requests for bounds and painting on to a display object, with a mask, if
 * set, replacing the object's own bounds and shape.
 */
#include "stage/scene_item.h"

#include "stage/display_object.h"

#include <QStyleOptionGraphicsItem>

namespace a320 {

SceneItem::SceneItem(const DisplayObject& object) : object_(object) {
    // Without this flag Qt reports the whole bounding rectangle as exposed, and paint() could not
    // skip anything.
    setFlag(ItemUsesExtendedStyleOption);
    setAcceptedMouseButtons(Qt::NoButton);
}

QRectF SceneItem::boundingRect() const {
    return mask_.isEmpty() ? object_.paintBounds() : mask_.boundingRect();
}

QPainterPath SceneItem::shape() const {
    return mask_.isEmpty() ? QGraphicsItem::shape() : mask_;
}

void SceneItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*) {
    object_.paint(*painter, {option->exposedRect, object_.tintInForce()});
}

void SceneItem::setMask(const QPainterPath& mask) {
    // Has to come before the mask changes, while boundingRect() still gives the old area.
    prepareGeometryChange();
    mask_ = mask;
    setFlag(ItemClipsChildrenToShape, !mask.isEmpty());
}

} // namespace a320
