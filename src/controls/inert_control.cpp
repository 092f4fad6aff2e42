/*
 * Sends presses, including those over child parts, to admits() and drops its answer, since no
 * press moves anything.
 */
#include "controls/inert_control.h"

namespace a320 {

InertControl::InertControl(ControlContext& context, const Drawing& draw)
    : PanelControl(context, draw) {
    setChildrenTakePointer(false);
    setCursorType(CURSOR_TYPE_HAND);
    on(Pointer::Down, this, &InertControl::onMouseDown);
}

void InertControl::onMouseDown(const PointerEvent& event) {
    admits(event);
}

} // namespace a320
