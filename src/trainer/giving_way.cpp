#include "trainer/giving_way.h"

#include "platform/clock.h"

namespace a320 {

GivingWay::GivingWay(Sprite& area, Pressable pressable)
    : area_(area), pressable_(std::move(pressable)) {
    area_.on(Pointer::Move, this, &GivingWay::onPointerMove);
    area_.on(Pointer::Exit, this, [this] { follow(false); });
    area_.on(Pointer::Down, this, [this] { pressed_ = true; });
    for (const EventType release : {Pointer::Up, Pointer::ReleaseOutside})
        area_.on(release, this, [this] { pressed_ = false; });
}

void GivingWay::add(Sprite& box, const DisplayObject* keep) {
    boxes_.push_back({&box, keep, box.childrenTakePointer()});
}

void GivingWay::onPointerMove() {
    // A finger lands and presses at once: it is the box that takes that press. The box gives way
    // only in a later frame, to a pointer that rests there, and shows what lies beneath first.
    if (!follow(true) || waiting_)
        return;
    waiting_ = true;
    Clock::instance().after(0, *this, [this] {
        waiting_ = false;
        follow(false);
    });
}

bool GivingWay::follow(bool onlyReturn) {
    const QPointF pointer = area_.toStage(area_.pointerPos());
    bool asksToGive = false;
    for (const Box& box : boxes_) {
        if (!box.box || pressed_)
            continue;
        const bool onKeep =
            box.keep && box.keep->shown() && box.keep->stageBounds().contains(pointer);
        const bool give = area_.stage() && box.box->shown() && !onKeep &&
                          box.box->stageBounds().contains(pointer) && pressable_(pointer);
        if (give && onlyReturn && !box.box->takesPointer())
            continue;
        if (give && onlyReturn)
            asksToGive = true;
        else
            giveWay(box, give);
    }
    return asksToGive;
}

void GivingWay::giveWay(const Box& box, bool give) {
    box.box->setAlpha(give ? fadedAlpha : 1);
    box.box->setTakesPointer(!give);
    box.box->setChildrenTakePointer(!give && box.childrenTakePointer);
}

} // namespace a320
