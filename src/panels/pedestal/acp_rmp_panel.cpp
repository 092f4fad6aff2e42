/*
 * Draws the panel for a given id and makes its transmission keys one group, both at creation and
 * at each opening.
 */
#include "panels/pedestal/acp_rmp_panel.h"

#include "panels/panel_manager.h"

namespace a320 {

AcpRmpPanel::AcpRmpPanel(PanelContext& context, const char* id) : Panel(context) {
    drawAcpRmpPanel(*this, id);
}

void AcpRmpPanel::configureControls() {
    for (const char* key : {"vhf1_tx", "vhf2_tx", "vhf3_tx", "hf1_tx", "int_tx", "cab_tx"})
        transmissionKeys_.add(child<PushButton>(key));
    transmissionKeys_.makeCurrent(child<PushButton>("vhf1_tx"));
    // This key stays out of the group above and takes no presses.
    child<PushButton>("hf2_tx").setInteractive(false);
    child<PushButton>("pa_btn").setPushAndHold(true);
}

void AcpRmpPanel::onShow() {
    // Arms the close button again, which the press that closed the panel had disarmed.
    Panel::onShow();
    configureControls();
}

AcpRmp1Panel::AcpRmp1Panel(PanelContext& context) : AcpRmpPanel(context, PanelManager::ACP_RMP_1) {}

AcpRmp3Panel::AcpRmp3Panel(PanelContext& context) : AcpRmpPanel(context, PanelManager::ACP_RMP_3) {}

} // namespace a320
