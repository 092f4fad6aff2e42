#include "app/mcdu_link.h"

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

bool McduLink::drillKeyHandler(const XmlDrillKey& key, KeyOwner owner,
                               std::function<void()> gotoNextStep) {
    // Pressing a key left over from an earlier step would lock the keys that this one needs.
    if (const auto last = runOfLastKey_.find(owner.drill);
        last != runOfLastKey_.end() && last->second != owner.run)
        mcdu_.drillKeys.withdraw(owner.drill);
    runOfLastKey_[owner.drill] = owner.run;
    mcdu_.drillKeys.init();
    return mcdu_.drillKeys.drillKeyHandler(owner.drill,
                                           {key.getElement(), key.getLine(), key.getScratchPad(),
                                            std::move(gotoNextStep), std::move(owner.pending)});
}

// The keyboard stays open, with the trainee's entry, while a drill still waits for a text, and the
// arrows while one waits for a list key.
void McduLink::disableKeyboard() {
    mcdu_.keyboard.keyCounted();
    if (!mcdu_.drillKeys.waitsForText() && !mcdu_.drillKeys.waitsForListKey())
        mcdu_.keyboard.setEnabled(false);
    mcdu_.drillKeys.keepOpenForWaitingKeys();
}

// What the trainee is typing for another drill's key stays.
void McduLink::clearScratchPad() {
    mcdu_.keyboard.keyCounted();
    if (!mcdu_.drillKeys.waitsForText())
        mcdu_.scratchPad.clearAll();
    mcdu_.drillKeys.setScratchPadValue();
}

void McduLink::resetDrill() {
    mcdu_.resetDrill();
}

} // namespace a320
