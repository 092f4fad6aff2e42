#pragma once

#include "controls/switches.h"
#include "trainer/confirmation.h"

namespace a320 {

/// Lies over a control and takes its presses. It opens when its hover confirmation ends confirmed,
/// and closes when the pointer leaves the control. Its instance name has to hold "guard".
class SwitchGuard : public MultiPositionSwitch, public ConfirmedByProxy {
public:
    static constexpr auto GUARD_CLOSED = "GUARD_CLOSED";
    static constexpr auto GUARD_OPEN = "GUARD_OPEN";

    /// Draws a guard that ends just above a tooltip at that position.
    using GuardDrawing = void (*)(Clip& guard, QPointF tooltip);

    SwitchGuard(ControlContext& context, GuardDrawing draw, QPointF tooltip = {});

    /// Closes the guard.
    void reset() override;
    /// Closed, its confirmation withdrawn, and no longer waiting for the pointer to leave.
    void returnToStart() override;
    /// Closes the guard too.
    void confirmationReset() override;

    virtual void onTargetPbMouseOut(const Event& event);

protected:
    void open();
    void onConfirmationFinished();
    /// A closed guard takes the press meant for the control below.
    void onMouseDown(const PointerEvent& event) override;
    PanelControl* guardedControl() const;
};

class ButtonGuardGrey : public SwitchGuard {
public:
    explicit ButtonGuardGrey(ControlContext& context);
};

class PushButtonGuardBlack : public SwitchGuard {
public:
    explicit PushButtonGuardBlack(ControlContext& context);
};

class FirePushButtonGuard : public SwitchGuard {
public:
    explicit FirePushButtonGuard(ControlContext& context);

    /// The guard cannot close over a released button.
    void onTargetPbMouseOut(const Event& event) override;
    /// Stays open over a button that is pushed in or out, as when a step expects it again.
    void confirmationReset() override;
    /// Closes it over the button, which then rests too.
    void returnToStart() override;
    bool setGuardPosition(bool isOpen);

    /// The drill has released the button below.
    bool userStatus = false;

private:
    /// The button below is released, or is being pushed and pops out when let go.
    bool holdsOpen() const;
};

} // namespace a320
