#pragma once

#include "controls/panel_control.h"

namespace a320 {

/// A key of the MCDU. It dips under a press that the drill allows, and ignores any other.
class McduKey : public PanelControl {
public:
    McduKey(ControlContext& context, const Drawing& draw);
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
