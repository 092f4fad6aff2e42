/*
 * Keeps track of the pointer and of the object under it, and sends the events that follow from
 * each input. Presses, releases and wheel turns first bring position and hover up to date, so they
 * go to what lies under the pointer now. Objects are remembered in QPointers, which turn null when
 * an object is destroyed, and send() ignores null.
 */
#include "stage/pointer_router.h"

#include "stage/hit_test.h"
#include "stage/input_field.h"

#include <algorithm>

namespace a320 {

PointerRouter::PointerRouter(Sprite& stage)
    : stage_(stage), hoverCheck_([this] { updateHover(); }, Clock::Phase::Pointer) {}

void PointerRouter::move(QPointF pos) {
    pos_ = pos;
    inside_ = true;
    // The dragged sprite moves first, so that the hover is worked out with it in its new place.
    followDrag();
    updateHover();
    send(hovered_, Pointer::Move);
}

void PointerRouter::arriveAt(QPointF pos) {
    // A finger comes down without having moved there first.
    if (!inside_ || pos != pos_)
        move(pos);
    // Catches what the handlers of the move have changed, or, without a move, a scene change whose
    // check is still waiting.
    updateHover();
}

void PointerRouter::press(QPointF pos) {
    arriveAt(pos);
    pressed_ = true;
    pressTarget_ = hovered_;
    send(hovered_, Pointer::Down);
}

void PointerRouter::release(QPointF pos) {
    arriveAt(pos);
    pressed_ = false;
    const QPointer target = hovered_;
    // Cleared before any event goes out, so that a handler finds no press still pending. Pressing
    // on A and releasing on B sends Up to B and ReleaseOutside to A; releasing on A sends it Up
    // and then Click.
    const QPointer pressTarget = std::exchange(pressTarget_, nullptr);
    send(target, Pointer::Up);
    send(pressTarget, pressTarget == target ? Pointer::Click : Pointer::ReleaseOutside);
}

void PointerRouter::wheel(QPointF pos, double notches) {
    arriveAt(pos);
    send(hovered_, Pointer::Wheel, Event::Bubbles, notches);
}

void PointerRouter::leave() {
    inside_ = false;
    // With the pointer outside, the target is null, so Out and Exit go out before the stage hears
    // Leave.
    updateHover();
    send(&stage_, Pointer::Leave, Event::TargetOnly);
}

void PointerRouter::sceneChanged() {
    if (inside_)
        hoverCheck_.start();
}

void PointerRouter::updateHover() {
    hoverCheck_.stop();
    DisplayObject* target = inside_ ? pointerTargetAt(stage_, pos_) : nullptr;
    if (inside_ && !target)
        target = &stage_;
    if (target != hovered_)
        changeHover(target);
    // Called even if the target is the same, because its button mode may have changed.
    if (lookChanged)
        lookChanged();
}

// Compares the old and new chains of ancestors, so that those in both hear neither Exit nor Enter.
// Going from button A to button B in one panel sends Out and Exit to A, then Enter and Over to B.
// Exit runs from the inside out, Enter from the outside in.
void PointerRouter::changeHover(DisplayObject* target) {
    std::vector<QPointer<DisplayObject>> entered;
    for (DisplayObject* object = target; object; object = object->parent())
        entered.emplace_back(object);
    const auto left = std::exchange(entered_, entered);

    send(std::exchange(hovered_, target), Pointer::Out);
    for (const auto& object : left)
        if (std::ranges::count(entered, object) == 0)
            send(object, Pointer::Exit, Event::TargetOnly);
    for (auto object = entered.rbegin(); object != entered.rend(); ++object)
        if (std::ranges::count(left, *object) == 0)
            send(*object, Pointer::Enter, Event::TargetOnly);
    send(hovered_, Pointer::Over);
}

void PointerRouter::send(DisplayObject* target, EventType type, Event::Propagation propagation,
                         double wheel) {
    if (!target)
        return;
    PointerEvent event(type, propagation);
    event.stagePos = pos_;
    event.pressed = pressed_;
    event.wheel = wheel;
    target->dispatch(event);
}

void PointerRouter::startDrag(Sprite& sprite, std::optional<QRectF> limits) {
    if (!sprite.parent())
        return;
    dragged_ = &sprite;
    dragGrip_ = sprite.parent()->pointerPos() - sprite.pos();
    // std::clamp needs its lower limit first, which normalizing ensures for a rectangle of
    // negative size.
    dragLimits_ = limits ? std::optional(limits->normalized()) : std::nullopt;
}

void PointerRouter::stopDrag(const Sprite& sprite) {
    if (dragged_ == &sprite)
        dragged_ = nullptr;
}

void PointerRouter::followDrag() {
    if (!dragged_ || !dragged_->stage())
        return;
    QPointF pos = dragged_->parent()->pointerPos() - dragGrip_;
    if (dragLimits_)
        pos = {std::clamp(pos.x(), dragLimits_->left(), dragLimits_->right()),
               std::clamp(pos.y(), dragLimits_->top(), dragLimits_->bottom())};
    dragged_->setPos(pos);
}

void PointerRouter::setSystemPointerVisible(bool visible) {
    systemPointerVisible_ = visible;
    if (lookChanged)
        lookChanged();
}

PointerRouter::Look PointerRouter::look() const {
    if (!systemPointerVisible_)
        return Look::Hidden;
    if (dynamic_cast<const InputField*>(hovered()))
        return Look::Text;
    for (auto* sprite = dynamic_cast<const Sprite*>(hovered()); sprite; sprite = sprite->parent())
        if (sprite->buttonMode())
            return Look::Hand;
    return Look::Arrow;
}

} // namespace a320
