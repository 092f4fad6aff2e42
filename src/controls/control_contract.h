#pragma once

#include "core/core_helper.h"
#include "core/event_dispatch.h"
#include "displays/panel_commands.h"

namespace a320 {

// What a panel's child can do for a drill, which asks with a checked cast. `accessible` and
// `linkedGuard` belong to PanelControl; ITextUserCommand and INumericPosition complete the set.

/// Shows the aircraft system's light or state.
class ISystemCommand {
public:
    virtual ~ISystemCommand() = default;
    virtual void setSystemCommand(bool on) = 0;
};

/// Is selected or deselected as by the trainee.
class IFlagUserCommand {
public:
    virtual ~IFlagUserCommand() = default;
    virtual void setUserCommand(bool on) = 0;
};

class ISystemSound {
public:
    virtual ~ISystemSound() = default;
    virtual void setSystemSound(const QString& name) = 0;
};

/// A detent's label or a percentage, which a key's position has to equal exactly.
class ITextPosition {
public:
    virtual ~ITextPosition() = default;
    virtual QString position() const = 0;
};

/// Judges a key's numeric position itself, where the number read alone would not be fair: a knob
/// that cannot stop on every value, or a sprung control that leaves the position when let go.
class IPositionJudge {
public:
    virtual ~IPositionJudge() = default;
    /// At the end of an action: whether it met that position.
    virtual bool meets(double wanted) const = 0;
};

/// A memo line that waits for the state of a button.
struct EcamCondition {
    /// The line's attributes, of which "system-state", else "user-state", names the state.
    Record elemantValue;
    /// Whatever else the asker wants back with the answer.
    std::any context;
};

class IEcamCondition {
public:
    /// The event's `params` is the EcamCondition.
    using Callback = std::function<void(const EventDispatch&)>;

    virtual ~IEcamCondition() = default;
    /// Calls back once: now, or at the command that meets the condition. Replaces a pending one.
    virtual void ecamScreenFunction(EcamCondition value, Callback callback) = 0;
};

} // namespace a320
