#pragma once

#include "controls/panel_control.h"

namespace a320 {

/// The digits of an FCU window, centred on the origin. The window itself is the panel's.
class FcuPanelDisplay : public Sprite, public ISystemCommand, public ITextUserCommand {
public:
    FcuPanelDisplay();

    /// Pads with zeros, and shows dashes for an empty text.
    void setText(const QString& text);
    void setSystemCommand(bool) override {}
    void setUserCommand(const QString& value) override { setText(value); }

    int fieldLength = 1;
};

/// A panel graphic that only a drill changes.
class PanelDisplayObject : public Clip, public ISystemCommand, public ITextUserCommand {
public:
    void setSystemCommand(bool) override {}
    /// "on" shows it, "off" hides it, and a whole number goes to that frame.
    void setUserCommand(const QString& value) override;
};

/// Types its label into the linked readout at every click, whatever the drill expects.
class TransponderKeypad : public PanelControl {
public:
    /// The label is what follows "key" in the instance name.
    TransponderKeypad(ControlContext& context, const QString& instanceName);

    QString keyNumber() const { return textField1_->text(); }
    void setKeyNumber(const QString& label) { setText1(label); }

private:
    void onClick();
};

} // namespace a320
