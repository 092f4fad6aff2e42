#pragma once

#include "core/core_helper.h"

/// How a drill handles a control without knowing its kind. Whatever a control cannot do is left
/// undone.
namespace a320::ControlAccess {

/// Lets the trainee operate the control: its confirmation, or its guard's, will now succeed.
void unlock(DisplayObject& control);
/// A press now gets the incorrect-action marker, and the guard stays shut; but a control that is
/// free when no drill asks for it, as the ECAM control panel's page keys are, goes back to that.
void lock(DisplayObject& control);
/// Locks the control, and takes back a confirmation already given.
void withdraw(DisplayObject& control);

/// Where a drill has moved a control that has a hover confirmation (closed a guard, moved a
/// master switch or a thrust lever), a confirmation that the trainee gave before counts no more.
/// Gives the control that a key would name, whose access is to be settled again: the guarded
/// one for a guard.
DisplayObject* takeBackConfirmation(DisplayObject& control);
/// Whether a press on the control does what the control is for now. A page key of the ECAM
/// control panel selects nothing while the panel is inoperative.
bool answers(const DisplayObject& control);

/// Such a control has a hover confirmation, and a mere press on it is no action.
bool confirmsItself(const DisplayObject& control);
/// The event by which the control itself reports that it has been moved, if it has one.
std::optional<EventType> endOfAction(const DisplayObject& control);
/// Whether the control stands where a key's position, in upper case, wants it.
bool isAt(const DisplayObject& control, const QString& position);

// Where a state is on or off, only "on" is on.
void setSystemState(DisplayObject& control, const QString& value);
bool hasUserState(const DisplayObject& control);
void setUserState(DisplayObject& control, const QString& value);
void setSound(DisplayObject& control, const QString& sound);

/// Calls back once the control is in the "system-state" or "user-state" that a memo line names.
void awaitState(DisplayObject& control, const Record& memoLine, std::function<void()> onMet);

} // namespace a320::ControlAccess
