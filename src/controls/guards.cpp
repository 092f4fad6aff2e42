/*
 * Implements covers that lie over a control and open on a confirmed hover. The end of the
 * confirmation leads to open(), which lets the pointer through to the control below and then
 * listens for it to leave that control. Leaving withdraws the confirmation and closes the guard
 * again. The fire guard puts a hold on that last step, so it stays open while its button is not at
 * rest or the drill has marked it released.
 */
#include "controls/guards.h"

#include "controls/drawings/guards.h"
#include "controls/fire_push_button.h"
#include "stage/stage.h"

namespace a320 {

SwitchGuard::SwitchGuard(ControlContext& context, GuardDrawing draw, QPointF tooltip)
    : MultiPositionSwitch(context, [=](Clip& guard) { draw(guard, tooltip); },
                          {GUARD_CLOSED, GUARD_OPEN}),
      ConfirmedByProxy(*this, tooltip) {
    raiseWhenHovered();
    confirmationProxy.addEventListener(ConfirmationTooltip::EVENT_FINISHED, this,
                                       &SwitchGuard::onConfirmationFinished);
}

void SwitchGuard::open() {
    gotoPosition(GUARD_OPEN);
    // An open guard must let presses through to the control below; reset() takes the pointer back.
    setTakesPointer(false);
}

void SwitchGuard::reset() {
    setTakesPointer(true);
    MultiPositionSwitch::reset();
}

void SwitchGuard::returnToStart() {
    // Goes to the proxy directly, because the virtual confirmationReset() would also run reset(),
    // or hold a fire guard open.
    confirmationProxy.confirmationReset();
    // The control that it opened over may have been found under the pointer.
    for (DisplayObject* sibling : parent()->children())
        if (auto* control = dynamic_cast<PanelControl*>(sibling); control && control != this)
            control->off(Pointer::Out, this);
    MultiPositionSwitch::returnToStart();
}

void SwitchGuard::confirmationReset() {
    confirmationProxy.confirmationReset();
    reset();
}

void SwitchGuard::onConfirmationFinished() {
    // A hover can end unconfirmed, and then the guard stays as it was.
    if (!confirmed())
        return;
    open();
    // The listener sits on the control, since the open guard no longer takes the pointer.
    if (PanelControl* control = guardedControl())
        control->on(Pointer::Out, this, &SwitchGuard::onTargetPbMouseOut);
}

void SwitchGuard::onMouseDown(const PointerEvent& event) {
    // The guard of the control that the step expects opens to a rest of the pointer instead.
    if (confirmationResult() != ConfirmationTooltip::STATUS_CONFIRMED)
        showIncorrectTooltip(parent()->fromStage(event.stagePos));
}

PanelControl* SwitchGuard::guardedControl() const {
    // The link comes first, because the pointer may rest on the guard's rim, beside the control.
    for (DisplayObject* sibling : parent()->children())
        if (auto* control = dynamic_cast<PanelControl*>(sibling))
            if (control->linkedGuard() == this)
                return control;
    // With no linked control, the one under the pointer is used, found as the direct parent of an
    // object that was hit. Off the stage there is nothing to search, so callers must expect null.
    if (!stage())
        return nullptr;
    for (DisplayObject* object : stage()->objectsUnderPoint(toStage(pointerPos())))
        if (auto* control = dynamic_cast<PanelControl*>(object->parent()))
            return control;
    return nullptr;
}

void SwitchGuard::onTargetPbMouseOut(const Event& event) {
    if (!confirmed())
        return;
    confirmationReset();
    event.currentTargetAs<PanelControl>()->off(Pointer::Out, this);
}

ButtonGuardGrey::ButtonGuardGrey(ControlContext& context)
    : SwitchGuard(context, drawGreyButtonGuard, {-21.5, 23}) {}

PushButtonGuardBlack::PushButtonGuardBlack(ControlContext& context)
    : SwitchGuard(context, drawBlackFlapGuard, {-23.5, 37}) {}

FirePushButtonGuard::FirePushButtonGuard(ControlContext& context)
    : SwitchGuard(context, drawFireGuard, {-70, 47}) {}

bool FirePushButtonGuard::holdsOpen() const {
    // With no control found, or one of another kind, the cast gives null and userStatus alone
    // decides.
    const auto* button = dynamic_cast<const FirePushButton*>(guardedControl());
    return userStatus || (button && !button->atRest());
}

void FirePushButtonGuard::returnToStart() {
    userStatus = false;
    SwitchGuard::returnToStart();
}

void FirePushButtonGuard::confirmationReset() {
    // While held open, only the confirmation is withdrawn, and the guard's position and pointer
    // setting stay.
    if (holdsOpen())
        confirmationProxy.confirmationReset();
    else
        SwitchGuard::confirmationReset();
}

void FirePushButtonGuard::onTargetPbMouseOut(const Event& event) {
    if (confirmed() && !holdsOpen())
        SwitchGuard::onTargetPbMouseOut(event);
    else
        confirmationProxy.confirmationReset();
}

bool FirePushButtonGuard::setGuardPosition(bool isOpen) {
    // This closes the guard even when holdsOpen() is true, as reset() does not ask it.
    isOpen ? open() : reset();
    return isOpen;
}

} // namespace a320
