#pragma once

#include "controls/switches.h"

namespace a320 {

class FirePushButtonGuard;

/// Pops out when it has been pushed, and stays out under its open guard.
class FirePushButton : public MultiPositionSwitch {
public:
    static constexpr auto STATE_OFF = "STATE_OFF";
    static constexpr auto STATE_OFF_PUSHED_IN = "STATE_OFF_PUSHED_IN";
    static constexpr auto STATE_OFF_POPPED_OUT = "STATE_OFF_POPPED_OUT";
    static constexpr auto STATE_ON = "STATE_ON";
    static constexpr auto STATE_ON_PUSHED_IN = "STATE_ON_PUSHED_IN";
    static constexpr auto STATE_ON_POPPED_OUT = "STATE_ON_POPPED_OUT";

    explicit FirePushButton(ControlContext& context);

    /// Out, unlit and let go of.
    void returnToStart() override;

    /// The fire light.
    void setSystemCommand(bool on) override;
    /// "true" or "on" shows the button released and lit under its open guard.
    void setUserCommand(const QString& value) override;
    /// Neither pushed in nor popped out: its guard may close over it.
    bool atRest() const;

protected:
    bool nextPosition() override;
    void onMouseDown(const PointerEvent& event) override;
    void onMouseUp();

private:
    FirePushButtonGuard* guard() const;
};

} // namespace a320
