#pragma once

#include "controls/panel_control.h"

namespace a320 {

/// Lights at one press and goes out at the release of the next.
class PushButton : public PanelControl {
public:
    PushButton(ControlContext& context, const Drawing& draw);

    void onCreate() override;
    /// Unlit and released.
    void returnToStart() override;

    virtual void selectOn() { selectedOn_ = true; }
    virtual void selectOff() { selectedOn_ = false; }
    bool selectedOn() const { return selectedOn_; }

    /// Makes the button momentary: lit only while it is held.
    void setPushAndHold(bool pushAndHold) { pushAndHold_ = pushAndHold; }

protected:
    void select(bool on) { on ? selectOn() : selectOff(); }
    void flipState() { select(!selectedOn_); }

    virtual bool lightsWhenPressed() const { return true; }
    virtual void onMouseDown(const PointerEvent& event);
    virtual void onMouseUp();

private:
    bool selectedOn_ = false;
    bool unlightsAtRelease_ = true;
    bool pushAndHold_ = false;
};

/// A key of the ECAM control panel.
class EcpButton : public PushButton, public ISystemCommand {
public:
    explicit EcpButton(ControlContext& context);

    void selectOn() override;
    void selectOff() override;
    void setSystemCommand(bool on) override { select(on); }
};

/// A key of the FCU, an EFIS panel or an audio panel. Only a drill or its key group lights it.
class TripleGreenLinesTxtButton : public PushButton,
                                  public ISystemCommand,
                                  public IFlagUserCommand {
public:
    explicit TripleGreenLinesTxtButton(ControlContext& context);
    TripleGreenLinesTxtButton(ControlContext& context, QSizeF size);

    void selectOn() override;
    void selectOff() override;
    void setSystemCommand(bool on) override { select(on); }
    void setUserCommand(bool on) override { select(on); }

protected:
    bool lightsWhenPressed() const override { return false; }
};

} // namespace a320
