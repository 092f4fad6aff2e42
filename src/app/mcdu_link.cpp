#include "app/mcdu_link.h"

#include "drill/xml_main_drill_bridge.h"
#include "mcdu/mcdu.h"
#include "panels/panel_manager.h"

namespace a320 {

void McduLink::hidePages(Panel& panel) {
    mcdu_.pageClips.initialise(panel);
}

void McduLink::fmgcDrillElementHandler(const QString& page, const ScreenElements& elements,
                                       Panel* panel, bool show) {
    std::vector<McduElement> commands;
    for (const XmlDrillScreenElement& element : elements)
        commands.push_back({element.getName(), element.getProperty(), element.parameterRecord()});
    mcdu_.pages.fmgcDrillElementHandler(page, commands, panel, show);
}

void McduLink::drillKeyHandler(const XmlDrillKey& key, std::function<void()> gotoNextStep) {
    // Pressing a key left over from an earlier step would lock the keys that this one needs.
    if (const int step = mainDrill_.currentStepID(); std::exchange(stepOfLastKey_, step) != step)
        mcdu_.drillKeys.withdraw();
    mcdu_.drillKeys.init();
    if (!mcdu_.drillKeys.drillKeyHandler(
            {key.getElement(), key.getLine(), key.getScratchPad(), std::move(gotoNextStep)}))
        mainDrill_.keyEventInitialize(PanelManager::FMGC, key.getElement());
}

void McduLink::disableKeyboard() {
    mcdu_.keyboard.setEnabled(false);
}

void McduLink::clearScratchPad() {
    mcdu_.scratchPad.clearAll();
}

void McduLink::resetDrill() {
    mcdu_.resetDrill();
}

} // namespace a320
