#include "panels/drawings/panel_kit.h"
#include "panels/glareshield/attention_getters_panel.h"

namespace a320 {

// No press closes this panel, so it lies beside the overhead panel, where it hides no hotspot.
void drawAttentionGettersPanel(Panel& panel) {
    PanelKit kit(panel, PanelManager::ATTENTION_GETTERS, {586, 96, 94, 124}, false);
    kit.place<PushButtonMasterTxt2>("master_warn", {kit.middle(), 34});
    kit.place<PushButtonMasterTxt2>("master_caut", {kit.middle(), 90});
}

} // namespace a320
