#pragma once

#include "mapping/mapping_row.h"
#include "mcdu/mcdu_key.h"

namespace a320 {

class FmgcGraphicControlBridge;
class FplnListHolder;
class McduKeyboardManager;
class PanelManager;
class ScratchPad;

/// What a step expects of the MCDU.
/// Its keyPanel is always the MCDU's.
struct McduDrillKey {
    /// A key's name. With a line, any name that holds "lsk" and ends in the side's letter.
    QString keyElement;
    /// A row of the list on show, or on another page a text that ends in the key's number.
    std::optional<QString> keyLine;
    /// What the scratchpad has to hold.
    std::optional<QString> keyScratchPadXmlValue;
    /// Counts the key for the drill.
    std::function<void()> gotoNextStep = [] {};
    /// Whether the drill still waits for the key.
    std::function<bool()> pending = [] { return false; };
};

/// Opens the MCDU to the input that a drill's key needs, and arms the key for as long as the
/// scratchpad and the list stand as the drill expects.
///
/// Each drill that plays at the same time, the main one and the parallel ones, has keys of its own:
/// the keys beside a list's rows and the other keys of its step, each judged by its own text. A
/// drill's keys leave the other drills' armed, and a key that counts leaves open what the keys
/// still waiting need: the arrows to a row out of view, the typing of a text.
///
/// The scratchpad's text is the trainee's: only typing, CLR and the press of a key that expects
/// that text take it away.
class FmgcKeyEventManager : public QObject {
public:
    /// Tells apart the drills that expect keys at the same time.
    using Drill = const void*;

    /// `keys` are the MCDU's rows of the panel table.
    FmgcKeyEventManager(std::vector<MappingRow>& keys, PanelManager& panels,
                        McduKeyboardManager& keyboard, ScratchPad& scratchPad,
                        const FmgcGraphicControlBridge& pages);
    ~FmgcKeyEventManager() override;

    /// Binds the keys (initialisePanelObjectData). This opens the MCDU unseen, which empties the
    /// scratchpad, and leaves no panel open.
    void init();

    /// False for a key with neither a line nor a text, which is to be judged as any other control.
    [[nodiscard]] bool drillKeyHandler(Drill drill, const McduDrillKey& key);
    /// Looks at the scratchpad and the lists again, and arms every key of every drill that stands
    /// as expected.
    void setScratchPadValue();
    /// Whether a drill still waits for a text to be typed, by another key than `besides`.
    bool waitsForText(const void* besides = nullptr) const;
    /// Whether the entry is the beginning of a text that a drill still waits for.
    bool waitsForTextBeginning(const QString& entry) const;
    /// Whether any drill still waits for a key of the MCDU, but for `counted`.
    bool waitsForKeys(const void* counted = nullptr) const;
    /// Whether a drill still waits for a key beside a list's row.
    bool waitsForListKey() const;
    /// Opens the arrows, the typing and the computer's keyboard again to what every drill's keys
    /// still wait for, after another key or a drill's command has closed them.
    void keepOpenForWaitingKeys();
    /// Disarms and forgets the keys of one drill.
    void withdraw(Drill drill);
    /// Disarms and forgets every drill's keys.
    void withdraw();

    /// Whether the scratchpad holds exactly what a key expects, read in the capitals that the MCDU
    /// types. An absent text is never held.
    /// The MCDU keys that the drills judge as any other control, and still wait for.
    std::function<std::vector<McduKey*>()> awaitedElsewhere = [] {
        return std::vector<McduKey*>{};
    };

    static bool checkScratchPadValue(const std::optional<QString>& keyScratchPadXmlValue,
                                     const QString& scratchPadText);

private:
    struct Expected;
    struct Expectation;

    Expectation& expectationOf(Drill drill);
    void openForListKey(const Expected& expected);
    /// The keys that the drills judge themselves and wait for stay open to the pointer and to the
    /// computer's keyboard, whatever the MCDU's own keys have closed.
    void openAwaitedElsewhere();
    void onKeyPressed(Expected& expected);
    /// After a key has counted: the arrows, the typing and the armed keys that the keys still
    /// waited for, of every drill.
    void reopenForWaitingKeys();
    /// Opens the MCDU to typing again while any drill still waits for a text.
    void keepOpenForText();
    /// Arms the key of that name, if the MCDU has one (onGetKeyListener). The armed key of each
    /// drill is its lskButtonListiner, which ArmedKey::disarm takes back (removeLskButtonListiner).
    void keyEventInitialize(ArmedKey& armed, const QString& keyName);

    std::vector<MappingRow>& keys_;
    PanelManager& panels_;
    McduKeyboardManager& keyboard_;
    ScratchPad& scratchPad_;
    const FmgcGraphicControlBridge& pages_;
    std::map<Drill, std::unique_ptr<Expectation>> expectations_;
};

} // namespace a320
