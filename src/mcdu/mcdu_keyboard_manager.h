#pragma once

#include "mapping/mapping_row.h"
#include "mcdu/mcdu_key.h"

namespace a320 {

class McduDisplayManager;
class ScratchPad;

/// Turns the MCDU's keys and the computer's into edits of the scratchpad, steps of brightness and
/// moves of a list. The pointer reaches accessible keys, and BRT and DIM always; the computer's
/// keyboard reaches all.
class McduKeyboardManager : public QObject {
public:
    enum KeyType {
        KEYTYPE_LSKRSK,
        KEYTYPE_PAGEKEY,
        KEYTYPE_MENUKEY,
        KEYTYPE_AIRPORTKEY,
        KEYTYPE_ARROWKEY,
        KEYTYPE_ALPHANUMERICKEY,
        KEYTYPE_OVERFLYKEY,
        KEYTYPE_CLRKEY,
        KEYTYPE_BRTDIM,
        KEYTYPE_DIRTO,
        KEYTYPE_PLUSMINUS,
    };

    /// `keys` are the MCDU's rows of the panel table. Only those that are bound take part.
    McduKeyboardManager(const std::vector<MappingRow>& keys, ScratchPad& scratchPad,
                        McduDisplayManager& display)
        : keys_(keys), scratchPad_(scratchPad), display_(display) {}

    /// The computer's keyboard presses the keys that the pointer may press on the MCDU on show,
    /// and while it listens types into the scratchpad whatever the keys allow.
    void initialise(EventDispatcher& stage);

    bool enabled() const { return enabled_; }
    /// Opens or closes the letters, the numbers and the computer's keyboard. Closing also takes the
    /// line-select keys and the typed text. The arrows stay as they are.
    void setEnabled(bool enabled);

    static std::optional<KeyType> typeOf(const QString& keyName);
    void processBtnClick(const QString& keyName);

    void allKeyEventListener();
    /// Stops listening to the computer's keyboard, but for the keys that the pointer may press;
    /// clicks still arrive.
    void allKeyRemoveListener();

    // A key belongs to a group when its name holds one of the group's words.
    void alphaKeysEnable() { setAccessible({"letter"}, true); }
    void alphaKeysDisable() { setAccessible({"letter"}, false); }
    void numricKeysEnable() { setAccessible(numericKeys(), true); }
    void numricKeysDisable() { setAccessible(numericKeys(), false); }
    void allLskKeysDisable() { setAccessible({"lsk"}, false); }
    void arrowKeysEnable(const QStringList& directions) { setAccessible(directions, true); }
    void arrowKeysDisable(const QStringList& directions) { setAccessible(directions, false); }
    /// All but the page keys, BRT and DIM.
    void allKeysDisable();
    /// A drill has counted a key, or changed the MCDU's keys. The click that ends a press made
    /// before still acts. Unless `writes`, that click types, clears and signs nothing: what it
    /// would write belongs to a step that is over, or to one that waits for no text.
    void keyCounted(bool writes = false) {
        ++countedKeys_;
        if (!writes)
            ++mutedCounts_;
    }
    /// Takes the clicks of the panel's keys. Those of BRT and DIM step the brightness whatever the
    /// drill expects; the others act while their key is accessible.
    void listenToKeys(const Sprite& panel);

    /// Takes an arrow key to the list on show.
    std::function<void(const QString& keyName)> onArrowKey = [](const QString&) {};
    /// Called after every key that was handled, for the drill to look at the scratchpad again.
    std::function<void()> setScratchPadValue = [] {};
    /// Called last of all after a click that took effect.
    std::function<void(const QString& keyName)> onGetMouseKeyListener = [](const QString&) {};

private:
    static QStringList numericKeys() { return {"number", "point", "plus_minus"}; }

    std::vector<McduKey*> keysNamed(const QStringList& words) const;
    void setAccessible(const QStringList& words, bool accessible);
    bool answers(const McduKey& key) const;
    void onMousePressBtn();
    void onMouseClickBtn(const Event& click);
    void onKeyDown(const KeyEvent& event);
    void pressKey(const QString& keyName);
    void toggleSign();

    const std::vector<MappingRow>& keys_;
    ScratchPad& scratchPad_;
    McduDisplayManager& display_;
    bool enabled_ = false;
    bool listening_ = false;
    /// Further presses of +/- turn the sign that it has just typed.
    bool capturingPlusMinusKey_ = false;
    unsigned countedKeys_ = 0;
    unsigned countedKeysAtPress_ = 0;
    unsigned mutedCounts_ = 0;
    unsigned mutedCountsAtPress_ = 0;
};

} // namespace a320
