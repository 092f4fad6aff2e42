#include "mcdu/mcdu_keyboard_manager.h"

#include "mcdu/key_button_translations.h"
#include "mcdu/mcdu_display_manager.h"
#include "mcdu/scratch_pad.h"

#include <QRegularExpression>

namespace a320 {
namespace {

using Keys = McduKeyboardManager;

constexpr QStringView VALID_CHARS = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-+/ ";

struct KeyFamily {
    const char* names;
    Keys::KeyType type;
};

constexpr KeyFamily keyFamilies[] = {
    {"number[0-9]|letter[A-Z]|point|letter_forward_slash|letter_space",
     Keys::KEYTYPE_ALPHANUMERICKEY},
    {"lsk[1-6][LR]", Keys::KEYTYPE_LSKRSK},
    {"prog|perf|init|dta|f_plan|rad_nav|fuel_pred|sec_f_pln|atc_comm", Keys::KEYTYPE_PAGEKEY},
    {"(left|right|up|down)_arrow", Keys::KEYTYPE_ARROWKEY},
    {"mcdu_menu", Keys::KEYTYPE_MENUKEY},
    {"airport", Keys::KEYTYPE_AIRPORTKEY},
    {"letter_ovfy", Keys::KEYTYPE_OVERFLYKEY},
    {"letter_clr", Keys::KEYTYPE_CLRKEY},
    {"brt|dim", Keys::KEYTYPE_BRTDIM},
    {"dir_to", Keys::KEYTYPE_DIRTO},
    {"plus_minus", Keys::KEYTYPE_PLUSMINUS},
};

QChar characterOf(const QString& keyName) {
    if (keyName == u"point")
        return u'.';
    if (keyName == u"letter_forward_slash")
        return u'/';
    return keyName == u"letter_space" ? QChar(u' ') : keyName.back();
}

} // namespace

void McduKeyboardManager::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (enabled) {
        alphaKeysEnable();
        numricKeysEnable();
        allKeyEventListener();
    } else {
        alphaKeysDisable();
        numricKeysDisable();
        allKeyRemoveListener();
        allLskKeysDisable();
        scratchPad_.clear();
    }
}

std::optional<Keys::KeyType> McduKeyboardManager::typeOf(const QString& keyName) {
    for (const auto& [names, type] : keyFamilies)
        if (keyName.contains(QRegularExpression(QRegularExpression::anchoredPattern(names))))
            return type;
    return std::nullopt;
}

void McduKeyboardManager::processBtnClick(const QString& keyName) {
    const auto type = typeOf(keyName);
    if (type != KEYTYPE_PLUSMINUS)
        capturingPlusMinusKey_ = false;

    if (type == KEYTYPE_ALPHANUMERICKEY)
        scratchPad_.addChar(characterOf(keyName));
    else if (type == KEYTYPE_CLRKEY)
        scratchPad_.doClr();
    else if (type == KEYTYPE_PLUSMINUS)
        toggleSign();
    else if (type == KEYTYPE_ARROWKEY)
        onArrowKey(keyName);
    else if (type == KEYTYPE_BRTDIM && keyName == u"brt")
        display_.increaseScreenBrightness();
    else if (type == KEYTYPE_BRTDIM)
        display_.decreaseScreenBrightness();
    setScratchPadValue();
}

void McduKeyboardManager::toggleSign() {
    const QString last = scratchPad_.charAt(scratchPad_.getNumChars() - 1);
    if (capturingPlusMinusKey_) {
        scratchPad_.doClr();
        scratchPad_.addChar(last == u"-" ? u'+' : u'-');
    } else if (last != u"+" && last != u"-") {
        scratchPad_.addChar(u'-');
        capturingPlusMinusKey_ = true;
    }
}

void McduKeyboardManager::initialise(EventDispatcher& stage) {
    stage.on(Keyboard::Down, this, &McduKeyboardManager::onKeyDown);
}

void McduKeyboardManager::allKeyEventListener() {
    for (const MappingRow& row : keys_)
        if (row.bound())
            row.object()->on(Pointer::Click, this, &McduKeyboardManager::onMouseClickBtn);
    listening_ = true;
}

void McduKeyboardManager::allKeyRemoveListener() {
    listening_ = false;
}

void McduKeyboardManager::allKeysDisable() {
    for (McduKey* key : keysNamed(numericKeys() << "arrow"
                                                << "letter"
                                                << "lsk"))
        key->setAccessible(false);
}

// Whether a click acts is the key's to say, so that a key which a drill arms or a list opens
// answers however the keyboard stood before.
void McduKeyboardManager::listenToKeys(const Sprite& panel) {
    for (DisplayObject* child : panel.children()) {
        if (auto* key = dynamic_cast<McduKey*>(child)) {
            key->setAlwaysAnswers(key->name() == u"brt" || key->name() == u"dim");
            // Before the press listener of an armed key, which may count it.
            key->on(Pointer::Down, this, &McduKeyboardManager::onMousePressBtn);
            key->on(Pointer::Click, this, &McduKeyboardManager::onMouseClickBtn);
        }
    }
}

std::vector<McduKey*> McduKeyboardManager::keysNamed(const QStringList& words) const {
    std::vector<McduKey*> found;
    for (const MappingRow& row : keys_) {
        auto* key = dynamic_cast<McduKey*>(row.object());
        const auto inName = [key](const QString& word) { return key->name().contains(word); };
        if (key && std::ranges::any_of(words, inName))
            found.push_back(key);
    }
    return found;
}

void McduKeyboardManager::setAccessible(const QStringList& words, bool accessible) {
    for (McduKey* key : keysNamed(words))
        key->setAccessible(accessible);
}

// A key that a drill counts at the end of its press has lost `accessible` by the time its click
// arrives: it acts all the same, as BRT, DIM and the arrows always do.
bool McduKeyboardManager::answers(const McduKey& key) const {
    const auto type = typeOf(key.name());
    if (type == KEYTYPE_BRTDIM)
        return true;
    const bool countedInPress = countedKeysAtPress_ != countedKeys_;
    return key.accessible() || ((type == KEYTYPE_ARROWKEY || countedInPress) && key.pressAllowed());
}

void McduKeyboardManager::onMousePressBtn() {
    countedKeysAtPress_ = countedKeys_;
    mutedCountsAtPress_ = mutedCounts_;
}

void McduKeyboardManager::onMouseClickBtn(const Event& click) {
    const McduKey& key = *click.currentTargetAs<McduKey>();
    if (!answers(key))
        return;
    constexpr KeyType writing[] = {KEYTYPE_ALPHANUMERICKEY, KEYTYPE_CLRKEY, KEYTYPE_PLUSMINUS};
    const auto type = typeOf(key.name());
    const bool writes = type && std::ranges::find(writing, *type) != std::end(writing);
    // A key counted during its press writes nothing unless a text is still awaited: the step that
    // it ended has emptied the scratchpad for the next.
    if (!writes || mutedCountsAtPress_ == mutedCounts_)
        processBtnClick(key.name());
    onGetMouseKeyListener(key.name());
}

void McduKeyboardManager::onKeyDown(const KeyEvent& event) {
    // Shift stays allowed: a trainee types capitals, and some layouts need it for "/" or ".".
    if (event.modifiers & (Qt::AltModifier | Qt::ControlModifier))
        return;
    const bool onNumericPad = event.modifiers.testFlag(Qt::KeypadModifier);
    const QString typed = event.text.toUpper();
    if (const auto keyName = KeyButtonTranslations::getBtnName(event.key, onNumericPad)) {
        pressKey(*keyName);
    } else if (typed.size() == 1 && VALID_CHARS.contains(typed)) {
        const QChar character = typed.front();
        if (character.isLetterOrNumber()) {
            pressKey((character.isDigit() ? "number" : "letter") + typed);
        } else if (listening_) {
            capturingPlusMinusKey_ = false;
            scratchPad_.addChar(character);
            setScratchPadValue();
        }
    }
}

// A key that answers the pointer is pressed and clicked as the pointer would, so that a drill that
// waits for it counts it. The computer's keyboard reaches the others all the same.
void McduKeyboardManager::pressKey(const QString& keyName) {
    const auto found = std::ranges::find_if(keys_, [&keyName](const MappingRow& row) {
        return row.bound() && row.object()->name() == keyName;
    });
    auto* key = found == keys_.end() ? nullptr : dynamic_cast<McduKey*>(found->object());
    if (!key || !key->accessible() || !key->shown()) {
        if (listening_)
            processBtnClick(keyName);
        return;
    }
    for (const EventType type : {Pointer::Down, Pointer::Up, Pointer::Click})
        key->dispatch(PointerEvent(type));
}

} // namespace a320
