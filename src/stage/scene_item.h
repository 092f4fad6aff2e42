#pragma once

#include <QGraphicsItem>

namespace a320 {

class DisplayObject;

/// A display object's counterpart in Graphics View, which does the clipping and the repainting.
class SceneItem : public QGraphicsItem {
public:
    explicit SceneItem(const DisplayObject& object);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*) override;

    void setMask(const QPainterPath& mask);
    using QGraphicsItem::prepareGeometryChange;

private:
    const DisplayObject& object_;
    QPainterPath mask_;
};

} // namespace a320
