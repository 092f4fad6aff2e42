/*
 * Lets the ann_lt switch choose between no debug mode and two kinds of confirmation result.
 * Position 3 switches the mode off, position 1 shows a level 3 alert with confirmed results, and
 * the remaining position shows level 2 with negative ones. The click handler lives from onShow to
 * onClose.
 */
#include "app/debug/debug_services_panel.h"

#include "app/debug/debug_controls.h"
#include "controls/switches.h"
#include "panels/glareshield/attention_getters_panel.h"
#include "trainer/confirmation.h"

namespace a320 {

ToggleSwitch& DebugServicesPanel::annLt() const {
    return child<ToggleSwitch>("ann_lt");
}

void DebugServicesPanel::onCreate() {
    ServicesPanel::onCreate();
    annLt().onCreate();
    // Position 3 is the one that means off, which matches the mode's initial state.
    annLt().gotoPosition(ToggleSwitch::POSITION_3);
}

void DebugServicesPanel::onShow() {
    ServicesPanel::onShow();
    // The developer must not need a drill that asks for this switch.
    annLt().setAccessible(true);
    annLt().on(Pointer::Click, this, &DebugServicesPanel::onSwitchClick);
}

void DebugServicesPanel::onClose() {
    annLt().off(Pointer::Click, this);
    ServicesPanel::onClose();
}

void DebugServicesPanel::onSwitchClick() {
    const QString position = annLt().currentLabel();
    if (position == ToggleSwitch::POSITION_3) {
        controls_.debugControls(false);
        return;
    }
    const bool warning = position == ToggleSwitch::POSITION_1;
    dynamic_cast<AttentionGettersPanel&>(
        context().panels.openPanel(PanelManager::ATTENTION_GETTERS))
        .setAlertState(warning ? AttentionGettersPanel::LEVEL_3 : AttentionGettersPanel::LEVEL_2);
    // Stored before the mode goes on, so that the walk started by debugControls already uses the
    // new result.
    controls_.setConfirmationResult(warning ? ConfirmationTooltip::STATUS_CONFIRMED
                                            : ConfirmationTooltip::STATUS_NEGATIVE);
    controls_.debugControls(true);
}

} // namespace a320
