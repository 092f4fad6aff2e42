#pragma once

#include "stage/pointer_router.h"
#include "stage/sprite.h"

class QGraphicsScene;

namespace a320 {

/// The root of everything shown. Pointer events bubble up to it and key events are sent on it.
class Stage : public Sprite {
public:
    static constexpr QRectF area{0, 0, 1024, 768};

    Stage();
    ~Stage() override;

    PointerRouter& pointer() { return pointer_; }
    QGraphicsScene& scene() const { return *scene_; }

    /// See drawnObjectsAt.
    std::vector<DisplayObject*> objectsUnderPoint(QPointF point);

    /// Takes the keyboard from any input widget, so that keys reach the stage again.
    void clearFocus();

private:
    std::unique_ptr<QGraphicsScene> scene_;
    PointerRouter pointer_;
};

} // namespace a320
