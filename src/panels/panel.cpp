/*
 * Gives the cockpit panels their shared life cycle and floating frame. Creation and each reset run
 * through onCreate(), which puts the parts back to their start before the derived class sets them
 * up. The close button is armed at creation and at each showing; a press disarms it and asks the
 * panel manager to close, which comes back into onClose().
 */
#include "panels/panel.h"

#include "art/plate.h"
#include "art/ui.h"
#include "controls/panel_control.h"
#include "displays/display_groups.h"
#include "displays/lcd_display.h"
#include "panels/panel_manager.h"

namespace a320 {

void Panel::onCreate() {
    armCloseButton();
    // This must come first: what configureControls() sets would otherwise be put back to the start
    // again.
    returnControlsToStart();
    configureControls();
}

void Panel::returnControlsToStart() {
    for (DisplayObject* part : CoreHelper::getAllDisplayObjectChildren(*this)) {
        if (auto* control = dynamic_cast<PanelControl*>(part)) {
            control->returnToStart();
        } else if (auto* readout = dynamic_cast<LcdDisplay*>(part)) {
            // A readout shows what its knob or keypad gave it, on its first frame.
            readout->gotoAndStop(1);
            readout->onCreate();
            readout->onShow();
        }
    }
}

void Panel::onShow() {
    armCloseButton();
}

void Panel::onClose() {
    hide();
    dispatch(PANEL_CLOSING);
}

// A second call undoes the first, so a press and its release leave the stacking as it was.
void Panel::screenSwapOnMouseDown() {
    EwdSdDisplayGroup& group = context_.displays.ecamGroup();
    group.swapChildren(group.ewdHolder, group.sdHolder);
}

void Panel::drawPlate(const QRectF& plate, bool withCloseButton) {
    plate_ = plate;
    art::drawPlate(graphics(), plate);

    // In a holder of its own, so that a press on the shadow counts as beside the panel.
    shadow_ = &add<Sprite>("shadow");
    shadow_->setTakesPointer(false);
    ui::drawShadow(shadow_->graphics(), plate, art::plateRadius);
    addChildAt(*shadow_, 0);

    if (withCloseButton) {
        // One unit in from the right edge and one above the top: a plate of 340 by 162 at the
        // origin puts the button at (339, -1).
        mcCloseButton_ = &addAt<Clip>(plate.topRight() + QPointF(-1, -1), "closeBtn");
        mcCloseButton_->setButtonMode(true);
        art::drawCloseButton(*mcCloseButton_);
    }
}

// Either pointer may be null, as when the plate was drawn without a close button.
void Panel::mountInPicture() {
    for (Sprite* part : {mcCloseButton_, shadow_})
        if (part)
            part->hide();
}

void Panel::armCloseButton() {
    if (mcCloseButton_)
        mcCloseButton_->on(Pointer::Down, this, &Panel::onCloseButton);
}

void Panel::onCloseButton() {
    mcCloseButton_->off(Pointer::Down, this);
    context_.panels.closePanel();
}

} // namespace a320
