#include "mcdu/mcdu_key.h"

namespace a320 {
namespace {

constexpr double pressedAlpha = 0.7;

} // namespace

McduKey::McduKey(ControlContext& context, const Drawing& draw) : PanelControl(context, draw) {
    setChildrenTakePointer(false);
    setCursorType(CURSOR_TYPE_HAND);
    on(Pointer::Down, this, [this] {
        pressAllowed_ = accessible() || alwaysAnswers_;
        setAlpha(pressAllowed_ ? pressedAlpha : 1);
    });
    for (const EventType end : {Pointer::Up, Pointer::Out})
        on(end, this, [this] { setAlpha(1); });
}

void ArmedKey::arm(McduKey& key) {
    disarm();
    key_ = &key;
    key.setAccessible(true);
    key.on(Pointer::Down, static_cast<QObject*>(this), [this] { press(); });
}

void ArmedKey::disarm() {
    if (McduKey* key = std::exchange(key_, nullptr)) {
        key->setAccessible(false);
        key->off(this);
    }
}

// The key stays accessible, so that the click which ends this press still has its effect: BRT
// and DIM step the brightness, an arrow moves its list. A key that types writes nothing, since the
// step that it completed is over.
void ArmedKey::press() {
    key_->off(this);
    onPress_();
}

} // namespace a320
