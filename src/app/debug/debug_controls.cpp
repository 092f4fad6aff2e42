/*
 * Applies the mode and the chosen confirmation result to the controls of the displayed panel.
 * Switching on treats that panel at once and subscribes to the opening event, so that later panels
 * are treated by the same walk.
 */
#include "app/debug/debug_controls.h"

#include "controls/fault_light_button.h"
#include "controls/fire_push_button.h"
#include "core/core_helper.h"
#include "trainer/confirmation.h"

namespace a320 {

DebugControls::DebugControls(PanelManager& panels)
    : panels_(panels), confirmationResult_(ConfirmationTooltip::STATUS_CONFIRMED) {}

void DebugControls::debugControls(bool on, bool silent) {
    if (!silent)
        CoreHelper::debugTrace(on ? "Debug controls on" : "Debug controls off");
    // Set before the walk, which reads it to light or clear the buttons.
    on_ = on;
    if (on)
        panels_.on(PanelManager::EVENT_PANEL_OPENING, this, &DebugControls::walkOpenPanel);
    else
        panels_.off(this);
    // The walk reaches the displayed panel only; panels treated earlier are dealt with by dropping
    // the cache.
    walkOpenPanel();
    if (!on)
        panels_.deleteCache();
}

void DebugControls::setConfirmationResult(const QString& result) {
    // The result is stored even while the mode is off, and then waits for the next switching on.
    // The repeated call is silent, so no second trace is written.
    if (std::exchange(confirmationResult_, result) != result && on_)
        debugControls(true, true);
}

void DebugControls::walkOpenPanel() {
    const Panel* panel = panels_.getCurrentDisplayedPanel();
    if (!panel)
        return;
    for (DisplayObject* object : CoreHelper::getAllDisplayObjectChildren(*panel)) {
        if (auto* button = dynamic_cast<PanelFaultLightPushButton*>(object)) {
            button->showText1(on_);
            if (on_)
                button->selectOn();
            else
                button->selectOff();
        } else if (auto* confirmable = dynamic_cast<IConfirmationControl*>(object)) {
            confirmable->confirmationReset();
            confirmable->setConfirmationResult(confirmationResult_);
        } else if (auto* fireButton = dynamic_cast<FirePushButton*>(object)) {
            fireButton->gotoPosition(FirePushButton::STATE_ON);
        }
    }
}

} // namespace a320
