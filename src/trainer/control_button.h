#pragma once

#include "stage/clip.h"

namespace a320 {

/// The base of the trainer's own buttons. Its background, if it has one, dims under the pointer.
class ControlButton : public Clip {
public:
    ControlButton();

protected:
    void setMcBackground(DisplayObject& background);

    virtual void onMouseOver();
    virtual void onMouseOut();
    virtual void onClick() {}

private:
    DisplayObject* mcBackground_ = nullptr;
};

} // namespace a320
