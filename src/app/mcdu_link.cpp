#include "app/mcdu_link.h"

#include "drill/live_keys.h"
#include "mcdu/mcdu.h"
#include "panels/panel_manager.h"

namespace a320 {

McduLink::McduLink(Mcdu& mcdu, const LiveKeys& liveKeys) : mcdu_(mcdu) {
    mcdu.drillKeys.awaitedElsewhere = [&liveKeys] {
        std::vector<McduKey*> keys;
        for (DisplayObject* control : liveKeys.awaitedControls())
            if (auto* key = dynamic_cast<McduKey*>(control))
                keys.push_back(key);
        return keys;
    };
}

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
    // Asked before the next step's keys come: the click of a key that counts writes only for a
    // text that is still awaited, and never into the next step.
    const bool textWaits = mcdu_.drillKeys.waitsForText();
    mcdu_.keyboard.keyCounted(textWaits && mcdu_.drillKeys.waitsForKeys());
    if (!textWaits && !mcdu_.drillKeys.waitsForListKey())
        mcdu_.keyboard.setEnabled(false);
    mcdu_.drillKeys.keepOpenForWaitingKeys();
}

// What the trainee has begun to type for another drill's key stays; any other entry goes.
void McduLink::clearScratchPad() {
    mcdu_.keyboard.keyCounted();
    if (!mcdu_.drillKeys.waitsForTextBeginning(mcdu_.scratchPad.getText()))
        mcdu_.scratchPad.clearAll();
    mcdu_.drillKeys.setScratchPadValue();
}

void McduLink::resetDrill() {
    mcdu_.resetDrill();
}

} // namespace a320
