#pragma once

#include "stage/clip.h"

namespace a320 {

/// A button that is not selected (frame 1) or selected (frame 2).
class SwitchButton : public Clip {
public:
    void selectOn() { gotoAndStop(2); }
    void selectOff() { gotoAndStop(1); }
};

/// A button whose frames are named after its states.
class ToggleBtn : public Clip {
public:
    /// By a frame's label or number.
    void setBtnStatus(const QString& status) { gotoAndStop(status); }
};

/// Five radio buttons, `btn1` to `btn5`.
class SwitchPanel : public Clip {
public:
    SwitchPanel();

private:
    Clip* selected_ = nullptr;
};

} // namespace a320
