#include "mcdu/fmgc_key_event_manager.h"

#include "mapping/binding.h"
#include "mcdu/fmgc_graphic_control_bridge.h"
#include "mcdu/fpln_list_holder.h"
#include "mcdu/mcdu_keyboard_manager.h"
#include "mcdu/scratch_pad.h"
#include "panels/panel_manager.h"

namespace a320 {
namespace {

/// The key of that number on the element's side: "lsk", the number, and the element's last
/// character (getLastCharInString). An element that is no line-select key gives none.
QString lineSelectKey(const QString& number, const QString& element) {
    return element.contains("lsk") ? "lsk" + number + element.right(1) : QString();
}

bool wantsNoText(const McduDrillKey& key) {
    return key.keyScratchPadXmlValue && key.keyScratchPadXmlValue->isEmpty();
}

bool wantsText(const McduDrillKey& key) {
    return key.keyScratchPadXmlValue && !key.keyScratchPadXmlValue->isEmpty() && key.pending();
}

} // namespace

/// One key that a drill's step expects: beside a list's row, or away from the lists.
struct FmgcKeyEventManager::Expected {
    explicit Expected(FmgcKeyEventManager& manager)
        : armedKey([this, &manager] { manager.onKeyPressed(*this); }) {}

    /// The key to arm: away from a list, its keyElement is its name.
    [[nodiscard]] QString keyName() const {
        if (!isListKey)
            return key.keyElement;
        const auto number = list ? list->keyBeside(key.keyLine->toLower()) : std::nullopt;
        return number ? lineSelectKey(QString::number(*number), key.keyElement) : QString();
    }
    [[nodiscard]] bool live() const { return !withdrawn && key.pending(); }
    /// A list key that still waits, while its list is there.
    [[nodiscard]] bool liveOnList() const { return live() && isListKey && list; }

    McduDrillKey key;
    bool isListKey = false;
    /// The list of a list key, while it shows.
    QPointer<FplnListHolder> list;
    ArmedKey armedKey;
    /// A withdrawn key's place, which the drill's next key takes.
    bool withdrawn = false;
};

/// What one drill expects of the MCDU.
struct FmgcKeyEventManager::Expectation {
    explicit Expectation(FmgcKeyEventManager& manager) : manager(manager) {}

    /// A place for another key of the step. Places are never given back: the press of a key may be
    /// what withdraws it.
    Expected& add(const McduDrillKey& key, FplnListHolder* list) {
        auto free = std::ranges::find_if(keys, [](const auto& place) { return place->withdrawn; });
        if (free == keys.end())
            free = keys.insert(keys.end(), std::make_unique<Expected>(manager));
        (*free)->withdrawn = false;
        (*free)->key = key;
        (*free)->isListKey = list != nullptr;
        (*free)->list = list;
        return **free;
    }

    FmgcKeyEventManager& manager;
    std::vector<std::unique_ptr<Expected>> keys;
};

FmgcKeyEventManager::FmgcKeyEventManager(std::vector<MappingRow>& keys, PanelManager& panels,
                                         McduKeyboardManager& keyboard, ScratchPad& scratchPad,
                                         const FmgcGraphicControlBridge& pages)
    : keys_(keys), panels_(panels), keyboard_(keyboard), scratchPad_(scratchPad), pages_(pages) {
    // After the keyboard's own handling, so as to see what the key has done.
    keyboard.setScratchPadValue = [this] { setScratchPadValue(); };
    keyboard.onGetMouseKeyListener = [this](const QString&) { setScratchPadValue(); };
}

FmgcKeyEventManager::~FmgcKeyEventManager() = default;

void FmgcKeyEventManager::init() {
    // The keys serve every variant.
    bindChildRows(keys_, panels_.openPanel(PanelManager::FMGC, false), {});
    panels_.closePanel();
}

bool FmgcKeyEventManager::checkScratchPadValue(const std::optional<QString>& keyScratchPadXmlValue,
                                               const QString& scratchPadText) {
    return keyScratchPadXmlValue && keyScratchPadXmlValue->toUpper() == scratchPadText;
}

FmgcKeyEventManager::Expectation& FmgcKeyEventManager::expectationOf(Drill drill) {
    auto& expected = expectations_[drill];
    if (!expected)
        expected = std::make_unique<Expectation>(*this);
    return *expected;
}

bool FmgcKeyEventManager::drillKeyHandler(Drill drill, const McduDrillKey& key) {
    Expectation& expected = expectationOf(drill);
    if (FplnListHolder* list = pages_.selectedList(); list && key.keyLine) {
        openForListKey(expected.add(key, list));
        setScratchPadValue();
        return true;
    }
    if (!key.keyScratchPadXmlValue)
        return key.keyLine.has_value();
    // Away from a list, a line goes with an empty scratchpad only.
    if (key.keyLine && !wantsNoText(key))
        return true;
    Expected& added = expected.add(key, nullptr);
    if (key.keyLine) {
        added.key.keyElement = lineSelectKey(key.keyLine->right(1), key.keyElement);
    } else if (!wantsNoText(key)) {
        scratchPad_.enable();
        keyboard_.setEnabled(true);
    }
    setScratchPadValue();
    return true;
}

// A list key is armed for as long as its row stands beside a key: the arrows and the computer's
// keyboard stay open to bring it there.
void FmgcKeyEventManager::openForListKey(const Expected& expected) {
    keyboard_.setEnabled(true);
    // Typing stays open to the text that another key waits for.
    if (wantsNoText(expected.key) && !waitsForText()) {
        scratchPad_.disable();
        keyboard_.alphaKeysDisable();
        keyboard_.numricKeysDisable();
    } else {
        scratchPad_.enable();
    }
    keyboard_.arrowKeysEnable({"up", "down"});
    if (expected.list && !expected.list->paged())
        keyboard_.arrowKeysEnable({"left", "right"});
    openAwaitedElsewhere();
}

void FmgcKeyEventManager::openAwaitedElsewhere() {
    for (McduKey* key : awaitedElsewhere())
        key->setAccessible(true);
}

void FmgcKeyEventManager::setScratchPadValue() {
    // Two drills may wait for the same key: none disarms it after another has armed it.
    for (const auto& [drill, expectation] : expectations_)
        for (const auto& expected : expectation->keys)
            expected->armedKey.disarm();
    for (const auto& [drill, expectation] : expectations_) {
        // One press counts one key of a step, when two of them wait for the same text.
        QStringList armed;
        for (const auto& expected : expectation->keys) {
            const McduDrillKey& key = expected->key;
            if (!expected->live() || (expected->isListKey && !expected->list))
                continue;
            const bool held =
                (expected->isListKey && wantsNoText(key)) ||
                checkScratchPadValue(key.keyScratchPadXmlValue, scratchPad_.getText());
            if (const QString name = expected->keyName();
                held && !name.isEmpty() && !armed.contains(name)) {
                keyEventInitialize(expected->armedKey, name);
                armed << name;
            }
        }
    }
}

void FmgcKeyEventManager::onKeyPressed(Expected& expected) {
    // Asked before the key counts, while the next step's keys are not yet there.
    const bool writes = waitsForKeys(&expected) && waitsForText(&expected);
    keyboard_.allKeysDisable();
    if (expected.isListKey)
        keyboard_.allKeyRemoveListener();
    keyboard_.keyCounted(writes);
    // A counted key takes the entry that it waited for.
    if (wantsText(expected.key))
        scratchPad_.clearAll();
    // A copy, because the next step may take the key's place while this runs.
    const auto gotoNextStep = expected.key.gotoNextStep;
    gotoNextStep();
    reopenForWaitingKeys();
}

void FmgcKeyEventManager::reopenForWaitingKeys() {
    keepOpenForWaitingKeys();
    setScratchPadValue();
}

void FmgcKeyEventManager::keepOpenForWaitingKeys() {
    for (const auto& [drill, expectation] : expectations_)
        for (const auto& expected : expectation->keys)
            if (expected->liveOnList())
                openForListKey(*expected);
    keepOpenForText();
    openAwaitedElsewhere();
}

bool FmgcKeyEventManager::waitsForKeys(const void* counted) const {
    const bool waits = std::ranges::any_of(expectations_, [counted](const auto& entry) {
        return std::ranges::any_of(entry.second->keys, [counted](const auto& expected) {
            return expected.get() != counted && expected->live();
        });
    });
    return waits || !awaitedElsewhere().empty();
}

bool FmgcKeyEventManager::waitsForTextBeginning(const QString& entry) const {
    return std::ranges::any_of(expectations_, [&entry](const auto& drill) {
        return std::ranges::any_of(drill.second->keys, [&entry](const auto& expected) {
            return !expected->withdrawn && (!expected->isListKey || expected->list) &&
                   wantsText(expected->key) &&
                   expected->key.keyScratchPadXmlValue->toUpper().startsWith(entry);
        });
    });
}

bool FmgcKeyEventManager::waitsForListKey() const {
    return std::ranges::any_of(expectations_, [](const auto& entry) {
        return std::ranges::any_of(entry.second->keys,
                                   [](const auto& expected) { return expected->liveOnList(); });
    });
}

bool FmgcKeyEventManager::waitsForText(const void* besides) const {
    return std::ranges::any_of(expectations_, [besides](const auto& entry) {
        return std::ranges::any_of(entry.second->keys, [besides](const auto& expected) {
            return expected.get() != besides && !expected->withdrawn &&
                   (!expected->isListKey || expected->list) && wantsText(expected->key);
        });
    });
}

void FmgcKeyEventManager::keepOpenForText() {
    if (waitsForText()) {
        scratchPad_.enable();
        keyboard_.setEnabled(true);
    }
}

void FmgcKeyEventManager::withdraw(Drill drill) {
    // Kept, not erased: the press of one of its own keys may be what withdraws it.
    if (const auto found = expectations_.find(drill); found != expectations_.end()) {
        Expectation& expectation = *found->second;
        for (const auto& expected : expectation.keys) {
            expected->armedKey.disarm();
            expected->key = {};
            expected->list = nullptr;
            expected->withdrawn = true;
        }
    }
}

void FmgcKeyEventManager::withdraw() {
    for (const auto& [drill, expected] : expectations_)
        withdraw(drill);
}

void FmgcKeyEventManager::keyEventInitialize(ArmedKey& armed, const QString& keyName) {
    if (const MappingRow* row = findRow(keys_, keyName))
        if (auto* key = dynamic_cast<McduKey*>(row->object()))
            armed.arm(*key);
}

} // namespace a320
