#include "trainer/giving_way.h"

namespace a320 {

GivingWay::GivingWay(Sprite& area, Pressable pressable)
    : area_(area), pressable_(std::move(pressable)) {
    // At once: a finger lands and presses in the same moment, and a click comes a frame after the
    // pointer reached its place. Either must reach the hotspot that the step asks for, however
    // much of it a long message covers.
    area_.on(Pointer::Move, this, &GivingWay::follow);
    area_.on(Pointer::Exit, this, &GivingWay::follow);
    area_.on(Pointer::Down, this, [this] { pressed_ = true; });
    for (const EventType release : {Pointer::Up, Pointer::ReleaseOutside})
        area_.on(release, this, [this] { pressed_ = false; });
}

void GivingWay::add(Sprite& box, const DisplayObject* keep) {
    boxes_.push_back({&box, keep, box.childrenTakePointer()});
}

void GivingWay::follow() {
    const QPointF pointer = area_.toStage(area_.pointerPos());
    for (const Box& box : boxes_) {
        if (!box.box || pressed_)
            continue;
        const bool onKeep =
            box.keep && box.keep->shown() && box.keep->stageBounds().contains(pointer);
        giveWay(box, area_.stage() && box.box->shown() && !onKeep &&
                         box.box->stageBounds().contains(pointer) && pressable_(pointer));
    }
}

void GivingWay::giveWay(const Box& box, bool give) {
    box.box->setAlpha(give ? fadedAlpha : 1);
    box.box->setTakesPointer(!give);
    box.box->setChildrenTakePointer(!give && box.childrenTakePointer);
}

} // namespace a320
