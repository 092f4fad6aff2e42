/*
 * Lets a drill work on a control through checked casts, so that it needs no knowledge of the
 * control's class. Access has two sides, which unlock, lock and withdraw keep in step: whether a
 * panel control is accessible, and what result its confirmation, or that of its guard, will give.
 * The other functions compare or set a state through whichever interface the control has, and do
 * nothing or give a negative answer where it has none.
 */
#include "drill/control_access.h"

#include "controls/guards.h"
#include "controls/lever.h"
#include "controls/rotary_selector.h"
#include "panels/pedestal/ecam_switching_panel.h"

namespace a320::ControlAccess {
namespace {

/// The control's own confirmation, or else its guard's.
IConfirmationControl* confirmationOf(DisplayObject& object) {
    if (auto* own = dynamic_cast<IConfirmationControl*>(&object))
        return own;
    const auto* control = dynamic_cast<PanelControl*>(&object);
    return control ? control->linkedGuard() : nullptr;
}

const EcamSwitchingPanel* ecamPanelOf(const DisplayObject& control) {
    return dynamic_cast<const EcamSwitchingPanel*>(control.parent());
}

// The link runs from a control to its guard, so the way back is a search among the guard's
// siblings. Null if none of them names this guard.
PanelControl* guardedBy(const SwitchGuard& guard) {
    for (DisplayObject* sibling : guard.parent()->children())
        if (auto* control = dynamic_cast<PanelControl*>(sibling);
            control && control->linkedGuard() == &guard)
            return control;
    return nullptr;
}

} // namespace

void unlock(DisplayObject& object) {
    if (auto* control = dynamic_cast<PanelControl*>(&object))
        control->setAccessible(true);
    // Resetting comes before the new result, so a confirmation from earlier does not stand in for
    // the one now asked for.
    if (IConfirmationControl* confirmation = confirmationOf(object)) {
        confirmation->confirmationReset();
        confirmation->setConfirmationResult(ConfirmationTooltip::STATUS_CONFIRMED);
    }
}

void lock(DisplayObject& object) {
    auto* control = dynamic_cast<PanelControl*>(&object);
    if (!control)
        return;
    // The panel decides what its keys may do at rest, so the general lock below must not be
    // applied to them.
    if (const EcamSwitchingPanel* panel = ecamPanelOf(*control)) {
        control->setAccessible(panel->freeAtRest(*control));
        return;
    }
    control->setAccessible(false);
    if (SwitchGuard* guard = control->linkedGuard())
        guard->setConfirmationResult(ConfirmationTooltip::STATUS_NEGATIVE);
}

void withdraw(DisplayObject& control) {
    lock(control);
    // lock sets the result of a linked guard only; a control with a confirmation of its own gets
    // its negative result here.
    if (IConfirmationControl* confirmation = confirmationOf(control)) {
        confirmation->setConfirmationResult(ConfirmationTooltip::STATUS_NEGATIVE);
        if (confirmation->confirmed())
            confirmation->confirmationReset();
    }
}

DisplayObject* takeBackConfirmation(DisplayObject& control) {
    // This test has to come first: a guard is a confirmation control too, and the general case
    // below would give back the guard instead of the control under it.
    if (auto* guard = dynamic_cast<SwitchGuard*>(&control)) {
        // A guard that the drill opens stays open; one that it closes has to be opened anew.
        if (guard->currentLabel() != SwitchGuard::GUARD_CLOSED)
            return nullptr;
        guard->confirmationReset();
        return guardedBy(*guard);
    }
    if (auto* own = dynamic_cast<IConfirmationControl*>(&control)) {
        own->confirmationReset();
        return &control;
    }
    return nullptr;
}

bool answers(const DisplayObject& control) {
    const EcamSwitchingPanel* panel = ecamPanelOf(control);
    return !panel || panel->answers(control);
}

bool confirmsItself(const DisplayObject& control) {
    return dynamic_cast<const IConfirmationControl*>(&control) != nullptr;
}

std::optional<EventType> endOfAction(const DisplayObject& control) {
    if (confirmsItself(control))
        return Lever::LEVER_RELEASE_COMPLETE;
    if (dynamic_cast<const ContinuousRotarySelector*>(&control))
        return RotarySelector::ON_ROTATION;
    if (dynamic_cast<const GearLever*>(&control))
        return GearLever::GEARLEVER_RELEASED;
    return std::nullopt;
}

// Tries text first, then the control's own judgement, then exact equality of numbers. A position
// that is no number becomes not-a-number, which equals nothing in the last case.
bool isAt(const DisplayObject& control, const QString& position) {
    if (const auto* lever = dynamic_cast<const ITextPosition*>(&control))
        return lever->position() == position;
    const double wanted = toNumber(position);
    if (const auto* judge = dynamic_cast<const IPositionJudge*>(&control))
        return judge->meets(wanted);
    const auto* selector = dynamic_cast<const INumericPosition*>(&control);
    return selector && selector->position() == wanted;
}

void setSystemState(DisplayObject& control, const QString& value) {
    if (auto* light = dynamic_cast<ISystemCommand*>(&control))
        light->setSystemCommand(value == u"on");
}

// Has to name the same interfaces that setUserState serves, or a state would be reported as
// settable and then be dropped.
bool hasUserState(const DisplayObject& control) {
    return dynamic_cast<const ITextUserCommand*>(&control) ||
           dynamic_cast<const IFlagUserCommand*>(&control);
}

void setUserState(DisplayObject& control, const QString& value) {
    if (auto* selector = dynamic_cast<ITextUserCommand*>(&control))
        selector->setUserCommand(value);
    else if (auto* button = dynamic_cast<IFlagUserCommand*>(&control))
        button->setUserCommand(value == u"on");
}

void setSound(DisplayObject& control, const QString& sound) {
    if (auto* button = dynamic_cast<ISystemSound*>(&control))
        button->setSystemSound(sound);
}

void awaitState(DisplayObject& control, const Record& memoLine, std::function<void()> onMet) {
    // A control without this interface never calls back, so whoever waits for onMet would go on
    // waiting.
    if (auto* button = dynamic_cast<IEcamCondition*>(&control))
        button->ecamScreenFunction({.elemantValue = memoLine},
                                   [onMet = std::move(onMet)](const EventDispatch&) { onMet(); });
}

} // namespace a320::ControlAccess
