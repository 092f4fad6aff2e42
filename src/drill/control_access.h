#pragma once

#include "core/core_helper.h"

/// How a drill handles a control without knowing its kind. Whatever a control cannot do is left
/// undone.
namespace a320::ControlAccess {

/// Lets the trainee operate the control: its confirmation, or its guard's, will now succeed.
void unlock(DisplayObject& control);
/// A press now gets the incorrect-action marker, and the guard stays shut. STS is never locked.
void lock(DisplayObject& control);
/// Locks the control, and takes back a confirmation already given.
void withdraw(DisplayObject& control);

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
