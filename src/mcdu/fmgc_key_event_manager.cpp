#include "mcdu/fmgc_key_event_manager.h"

#include "mapping/binding.h"
#include "mcdu/fmgc_graphic_control_bridge.h"
#include "mcdu/fpln_list_holder.h"
#include "mcdu/mcdu_keyboard_manager.h"
#include "mcdu/scratch_pad.h"
#include "panels/panel_manager.h"

namespace a320 {
namespace {

/// The key of that number on the element's side. An element that is no line-select key gives none.
QString lineSelectKey(const QString& number, const QString& element) {
    return element.contains("lsk") ? "lsk" + number + element.right(1) : QString();
}

bool wantsNoText(const McduDrillKey& key) {
    return key.scratchPad && key.scratchPad->isEmpty();
}

} // namespace

FmgcKeyEventManager::FmgcKeyEventManager(std::vector<MappingRow>& keys, PanelManager& panels,
                                         McduKeyboardManager& keyboard, ScratchPad& scratchPad,
                                         const FmgcGraphicControlBridge& pages)
    : keys_(keys), panels_(panels), keyboard_(keyboard), scratchPad_(scratchPad), pages_(pages) {
    keyboard.setScratchPadValue = [this] { setScratchPadValue(); };
    keyboard.onGetMouseKeyListener = [this](const QString&) { getDrillLilne(); };
}

void FmgcKeyEventManager::init() {
    // The keys serve every variant.
    bindChildRows(keys_, panels_.openPanel(PanelManager::FMGC, false), {});
    panels_.closePanel();
}

bool FmgcKeyEventManager::drillKeyHandler(const McduDrillKey& key) {
    if (FplnListHolder* list = pages_.selectedList(); list && key.line) {
        expectListKey(*list, key);
        return true;
    }
    key_ = key;
    if (!key.scratchPad)
        return key.line.has_value();
    if (key.line) {
        // Away from a list, a line goes with an empty scratchpad only.
        key_.element = wantsNoText(key) ? lineSelectKey(key.line->right(1), key.element) : "";
    } else if (!wantsNoText(key)) {
        scratchPad_.enable();
        keyboard_.setEnabled(true);
    }
    setScratchPadValue();
    return true;
}

void FmgcKeyEventManager::setScratchPadValue() {
    armedKey_.disarm();
    if (key_.scratchPad == scratchPad_.getText())
        arm(armedKey_, key_.element);
}

void FmgcKeyEventManager::onKeyPressed() {
    keyboard_.allKeysDisable();
    // A copy, because the next step replaces the key while this runs.
    const auto gotoNextStep = key_.gotoNextStep;
    gotoNextStep();
}

void FmgcKeyEventManager::expectListKey(FplnListHolder& list, const McduDrillKey& key) {
    keyboard_.setEnabled(true);
    if (wantsNoText(key)) {
        scratchPad_.disable();
        keyboard_.alphaKeysDisable();
        keyboard_.numricKeysDisable();
    } else {
        scratchPad_.enable();
    }
    keyboard_.arrowKeysEnable({"up", "down"});
    if (!list.paged())
        keyboard_.arrowKeysEnable({"left", "right"});

    list_ = &list;
    listKey_ = key;
    getDrillLilne();
    if (stage_) {
        // Behind the keyboard's own listener, so as to see what the key has done.
        stage_->off(Keyboard::Down, this);
        stage_->on(Keyboard::Down, this, &FmgcKeyEventManager::getDrillLilne);
    }
}

void FmgcKeyEventManager::getDrillLilne() {
    armedListKey_.disarm();
    if (!list_ || !(wantsNoText(listKey_) || listKey_.scratchPad == scratchPad_.getText()))
        return;
    if (const auto number = list_->keyBeside(listKey_.line->toLower()))
        arm(armedListKey_, lineSelectKey(QString::number(*number), listKey_.element));
}

void FmgcKeyEventManager::onListKeyPressed() {
    list_ = nullptr;
    armedListKey_.disarm();
    keyboard_.allKeysDisable();
    keyboard_.allKeyRemoveListener();
    std::exchange(listKey_, {}).gotoNextStep();
}

void FmgcKeyEventManager::withdraw() {
    key_ = {};
    list_ = nullptr;
    armedKey_.disarm();
    armedListKey_.disarm();
}

void FmgcKeyEventManager::arm(ArmedKey& armed, const QString& keyName) {
    if (const MappingRow* row = findRow(keys_, keyName))
        if (auto* key = dynamic_cast<McduKey*>(row->object()))
            armed.arm(*key);
}

} // namespace a320
