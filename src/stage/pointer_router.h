#pragma once

#include "platform/timer.h"
#include "stage/sprite.h"

namespace a320 {

/// Turns the window's raw pointer input into events on the objects of a stage.
class PointerRouter {
public:
    enum class Look { Arrow, Hand, Text, Hidden };

    explicit PointerRouter(Sprite& stage);

    void move(QPointF pos);
    void press(QPointF pos);
    void release(QPointF pos);
    void wheel(QPointF pos, double notches);
    void leave();

    /// Where the pointer is, or was last.
    QPointF pos() const { return pos_; }
    bool pressed() const { return pressed_; }
    DisplayObject* hovered() const { return hovered_; }

    /// Has over and out worked out again at the end of the next frame.
    void sceneChanged();

    void startDrag(Sprite& sprite, std::optional<QRectF> limits);
    void stopDrag(const Sprite& sprite);

    void setSystemPointerVisible(bool visible);
    Look look() const;
    std::function<void()> lookChanged;

private:
    void arriveAt(QPointF pos);
    void updateHover();
    void changeHover(DisplayObject* target);
    void followDrag();
    void send(DisplayObject* target, EventType type,
              Event::Propagation propagation = Event::Bubbles, double wheel = 0);

    Sprite& stage_;
    QPointF pos_;
    bool inside_ = false;
    bool pressed_ = false;
    bool systemPointerVisible_ = true;
    QPointer<DisplayObject> hovered_;
    /// The hovered object and its ancestors, as they were when the pointer came.
    std::vector<QPointer<DisplayObject>> entered_;
    QPointer<DisplayObject> pressTarget_;
    QPointer<Sprite> dragged_;
    QPointF dragGrip_;
    std::optional<QRectF> dragLimits_;
    FrameTicker hoverCheck_;
};

} // namespace a320
