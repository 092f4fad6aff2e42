#include "controls/fire_push_button.h"

#include "controls/drawings/buttons.h"
#include "controls/guards.h"

namespace a320 {

FirePushButton::FirePushButton(ControlContext& context)
    : MultiPositionSwitch(context, drawFireButton,
                          {STATE_OFF, STATE_OFF_PUSHED_IN, STATE_OFF_POPPED_OUT, STATE_ON,
                           STATE_ON_PUSHED_IN, STATE_ON_POPPED_OUT}) {
    // The cap changes with every frame, and the pointer must not seem to leave the button then.
    setChildrenTakePointer(false);
}

void FirePushButton::onMouseDown(const PointerEvent& event) {
    if (admits(event))
        nextPosition();
}

bool FirePushButton::nextPosition() {
    if (currentLabel() != STATE_OFF && currentLabel() != STATE_ON)
        return false;
    on(Pointer::Up, this, &FirePushButton::onMouseUp);
    // Sliding off the button lets go of it too, and the drill counts that as the release.
    on(Pointer::Out, this, &FirePushButton::onMouseUp);
    return MultiPositionSwitch::nextPosition();
}

void FirePushButton::returnToStart() {
    off(Pointer::Up, this, &FirePushButton::onMouseUp);
    off(Pointer::Out, this, &FirePushButton::onMouseUp);
    MultiPositionSwitch::returnToStart();
}

bool FirePushButton::atRest() const {
    return currentLabel() == STATE_OFF || currentLabel() == STATE_ON;
}

void FirePushButton::onMouseUp() {
    if (currentLabel() != STATE_OFF_PUSHED_IN && currentLabel() != STATE_ON_PUSHED_IN)
        return;
    off(Pointer::Up, this);
    off(Pointer::Out, this);
    MultiPositionSwitch::nextPosition();
    // Released now, as by the drill: the guard cannot close over it.
    if (guard())
        guard()->userStatus = true;
}

FirePushButtonGuard* FirePushButton::guard() const {
    return dynamic_cast<FirePushButtonGuard*>(linkedGuard());
}

void FirePushButton::setSystemCommand(bool on) {
    if (guard() && guard()->userStatus)
        gotoPosition(on ? STATE_ON_POPPED_OUT : STATE_OFF_POPPED_OUT);
    else
        gotoPosition(on ? STATE_ON : STATE_OFF);
}

void FirePushButton::setUserCommand(const QString& value) {
    const bool released = value == u"true" || value == u"on";
    if (guard())
        guard()->userStatus = guard()->setGuardPosition(released);
    setSystemCommand(released);
}

} // namespace a320
