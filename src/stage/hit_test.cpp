#include "stage/hit_test.h"

#include "stage/sprite.h"

namespace a320 {
namespace {

/// The point in the object's own coordinates, unless nothing of the object can be there.
std::optional<QPointF> enter(const DisplayObject& object, const Sprite* sprite, QPointF point) {
    if (!object.drawn() || object.scaleX() == 0 || object.scaleY() == 0)
        return std::nullopt;
    const bool movedOnly = object.rotation() == 0 && object.scaleX() == 1 && object.scaleY() == 1;
    const QPointF local =
        movedOnly ? point - object.pos() : object.transform().inverted().map(point);
    if (sprite && !sprite->mask().isEmpty() && !sprite->mask().contains(local))
        return std::nullopt;
    return local;
}

/// `taker` is the ancestor to which a hit on a mere drawing goes. With `claimed`, an ancestor has
/// switched its children's events off and every hit goes to it.
DisplayObject* findTarget(DisplayObject& object, QPointF point, DisplayObject* taker,
                          bool claimed) {
    if (!object.drawn())
        return nullptr;
    const auto* sprite = dynamic_cast<const Sprite*>(&object);
    const auto local = enter(object, sprite, point);
    if (!local)
        return nullptr;
    if (!claimed && (object.isPointerTarget() || !object.takesPointer()))
        taker = object.takesPointer() ? &object : nullptr;
    if (!sprite)
        return taker && object.covers(*local) ? taker : nullptr;

    claimed = claimed || !sprite->childrenTakePointer();
    if (claimed && !taker)
        return nullptr;
    for (auto child = sprite->children().rbegin(); child != sprite->children().rend(); ++child)
        if (DisplayObject* target = findTarget(**child, *local, taker, claimed))
            return target;
    return nullptr;
}

void collectDrawn(DisplayObject& object, QPointF point, std::vector<DisplayObject*>& found) {
    const auto* sprite = dynamic_cast<const Sprite*>(&object);
    const auto local = enter(object, sprite, point);
    if (!local)
        return;
    if (sprite)
        for (DisplayObject* child : sprite->children())
            collectDrawn(*child, *local, found);
    else if (object.covers(*local))
        found.push_back(&object);
}

} // namespace

DisplayObject* pointerTargetAt(DisplayObject& root, QPointF point) {
    return findTarget(root, point, nullptr, false);
}

std::vector<DisplayObject*> drawnObjectsAt(DisplayObject& root, QPointF point) {
    std::vector<DisplayObject*> found;
    collectDrawn(root, point, found);
    return found;
}

} // namespace a320
