#include "drill/panel_reach.h"

#include "panels/panel_manager.h"

namespace a320 {

PanelReach::PanelReach(PanelManager& panels, LiveKeys& keys)
    : panels_(panels), keys_(keys), look_(0, Timer::Once, [this] { bringBack(); }) {
    panels.on(PanelManager::EVENT_PANEL_CLOSED, this, &PanelReach::lookSoon);
    keys.onArmed = [this] { lookSoon(); };
}

void PanelReach::bringBack() {
    if (const Panel* shown = panels_.getCurrentDisplayedPanel(); shown && shown->visible())
        return;
    for (const DisplayObject* control : keys_.awaitedControls()) {
        const DisplayObject* panel = control->parent();
        if (panel && !PanelManager::hasHotspot(panel->name())) {
            panels_.openPanel(panel->name());
            return;
        }
    }
}

} // namespace a320
