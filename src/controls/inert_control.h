#pragma once

#include "controls/panel_control.h"

namespace a320 {

/// A key or knob that the flight deck shows but no drill works. A press on it shows the
/// incorrect-action marker, as on any control that the step does not expect, and moves nothing.
class InertControl : public PanelControl {
public:
    InertControl(ControlContext& context, const Drawing& draw);

private:
    void onMouseDown(const PointerEvent& event);
};

} // namespace a320
