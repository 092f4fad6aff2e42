/*
 * Reads which panel is open and opens one again by id; the empty id that displayedPanel() gives
 * for none opens nothing.
 */
#include "drill/drill_context.h"

#include "panels/panel_manager.h"

namespace a320 {

QString DrillContext::displayedPanel() const {
    const Panel* panel = panels.getCurrentDisplayedPanel();
    return panel ? panel->name() : QString();
}

void DrillContext::reopenPanel(const QString& id) const {
    if (!id.isEmpty() && id != PanelManager::ATTENTION_GETTERS)
        panels.openPanel(id);
}

} // namespace a320
