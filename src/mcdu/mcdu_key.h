#pragma once

#include "controls/panel_control.h"

namespace a320 {

/// A key of the MCDU. It dips under a press that the drill allows, and ignores any other.
class McduKey : public PanelControl {
public:
    McduKey(ControlContext& context, const Drawing& draw);

    /// For a key that the drill neither gives nor takes, such as BRT and DIM.
    void setAlwaysAnswers(bool always) { alwaysAnswers_ = always; }
    /// Whether the last press was allowed. A drill that counts the key at the end of the press
    /// takes `accessible` away before the click arrives.
    bool pressAllowed() const { return pressAllowed_; }

private:
    bool alwaysAnswers_ = false;
    bool pressAllowed_ = false;
};

/// The one key that its owner waits for. Its press counts however `accessible` stands by then.
class ArmedKey : private QObject {
public:
    explicit ArmedKey(std::function<void()> onPress) : onPress_(std::move(onPress)) {}

    /// Takes the place of the key that was armed.
    void arm(McduKey& key);
    void disarm();

private:
    void press();

    std::function<void()> onPress_;
    QPointer<McduKey> key_;
};

} // namespace a320
