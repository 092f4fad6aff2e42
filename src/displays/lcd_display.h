#pragma once

#include "core/lifecycle.h"
#include "displays/panel_commands.h"

namespace a320 {

/// A panel's readout of one number, stepped by a knob or typed on a keypad.
class LcdDisplay : public Display {
public:
    void onShow() override;

    void incrementValue();
    void decrementValue();
    /// Takes a digit or "CLR".
    virtual void keypadValue(const QString& key);

protected:
    struct Range {
        double increment = 1.025;
        double minValue = -10;
        double maxValue = 10;
        int numDigits = 3;
        int numDecimals = 3;
    };

    void bind(const QString& field, double value, const Range& range);

    double currentValue_ = 0;
    Range range_;
    /// Until the readout is bound, nothing that it writes is seen.
    TextField unbound_;
    TextField* tfDisplay_ = &unbound_;
};

/// The barometric setting of an EFIS panel, with the frames QNH, STD and QFE.
class PressureSettingDisplay : public LcdDisplay, public ITextUserCommand, public INumericPosition {
public:
    PressureSettingDisplay();

    void onCreate() override;
    void setUserCommand(const QString& frame) override { gotoAndStop(frame); }
    double position() const override { return currentFrame(); }
};

class TransponderSettingDisplay : public LcdDisplay {
public:
    TransponderSettingDisplay();

    void onCreate() override;
    /// An entry that is left unfinished gives way to the standing code.
    void keypadValue(const QString& key) override;

private:
    void showCode();

    Timer revertTimer_;
};

} // namespace a320
