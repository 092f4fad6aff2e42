/*
 * Wires a button's pointer events to virtual handlers, so an override in a derived button is what
 * runs, and dims the background while the pointer is over it.
 */
#include "trainer/control_button.h"

namespace a320 {

ControlButton::ControlButton() {
    setButtonMode(true);
    setChildrenTakePointer(false);
    on(Pointer::Over, this, &ControlButton::onMouseOver);
    on(Pointer::Out, this, &ControlButton::onMouseOut);
    on(Pointer::Click, this, &ControlButton::onClick);
}

void ControlButton::setMcBackground(DisplayObject& background) {
    mcBackground_ = &background;
    background.setAlpha(1);
    background.show();
}

void ControlButton::onMouseOver() {
    // Stays null until setMcBackground is called.
    if (mcBackground_)
        mcBackground_->setAlpha(0.6);
}

void ControlButton::onMouseOut() {
    if (mcBackground_)
        mcBackground_->setAlpha(1);
}

} // namespace a320
