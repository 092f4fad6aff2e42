/*
 * Reopens the panel of an awaited control when no panel is on screen. A closed panel or a newly
 * armed key starts a timer of zero delay, and bringBack() tests everything again when it fires,
 * because the situation may have changed since.
 */
#include "drill/panel_reach.h"

#include "panels/panel_manager.h"

namespace a320 {

PanelReach::PanelReach(PanelManager& panels, LiveKeys& keys)
    : panels_(panels), keys_(keys), look_(0, Timer::Once, [this] { bringBack(); }) {
    panels.on(PanelManager::EVENT_PANEL_CLOSED, this, &PanelReach::lookSoon);
    keys.onArmed = [this] { lookSoon(); };
}

PanelReach::~PanelReach() {
    // The callback holds `this`, so it must be replaced before the object is gone.
    keys_.onArmed = [] {};
}

void PanelReach::lookSoon() {
    if (!awaitedOutOfReach().isEmpty())
        look_.start();
}

// The first match wins; a control without a parent is passed over.
QString PanelReach::awaitedOutOfReach() const {
    for (const DisplayObject* control : keys_.awaitedControls())
        if (const DisplayObject* panel = control->parent();
            panel && !PanelManager::hasHotspot(panel->name()))
            return panel->name();
    return {};
}

void PanelReach::bringBack() {
    if (const Panel* shown = panels_.getCurrentDisplayedPanel(); shown && shown->visible())
        return;
    if (const QString panel = awaitedOutOfReach(); !panel.isEmpty())
        panels_.openPanel(panel);
}

} // namespace a320
