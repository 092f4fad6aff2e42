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
struct McduDrillKey {
    /// A key's name. With a line, any name that holds "lsk" and ends in the side's letter.
    QString element;
    /// A row of the list on show, or on another page a text that ends in the key's number.
    std::optional<QString> line;
    /// What the scratchpad has to hold.
    std::optional<QString> scratchPad;
    /// Counts the key for the drill.
    std::function<void()> gotoNextStep = [] {};
};

/// Opens the MCDU to the input that a drill's key needs, and arms the key for as long as the
/// scratchpad and the list stand as the drill expects.
///
/// A key beside a list's row and one other key can be armed at the same time.
class FmgcKeyEventManager : public QObject {
public:
    /// `keys` are the MCDU's rows of the panel table.
    FmgcKeyEventManager(std::vector<MappingRow>& keys, PanelManager& panels,
                        McduKeyboardManager& keyboard, ScratchPad& scratchPad,
                        const FmgcGraphicControlBridge& pages);

    void initialise(EventDispatcher& stage) { stage_ = &stage; }
    /// Binds the keys. This opens the MCDU unseen, which empties the scratchpad, and leaves no
    /// panel open.
    void init();

    /// False for a key with neither a line nor a text, which is to be judged as any other control.
    [[nodiscard]] bool drillKeyHandler(const McduDrillKey& key);
    /// Looks at the scratchpad again, for the key that was handled last.
    void setScratchPadValue();
    /// Disarms and forgets every key.
    void withdraw();

private:
    void expectListKey(FplnListHolder& list, const McduDrillKey& key);
    void getDrillLilne();
    void onListKeyPressed();
    void onKeyPressed();
    void arm(ArmedKey& armed, const QString& keyName);

    std::vector<MappingRow>& keys_;
    PanelManager& panels_;
    McduKeyboardManager& keyboard_;
    ScratchPad& scratchPad_;
    const FmgcGraphicControlBridge& pages_;
    QPointer<EventDispatcher> stage_;

    /// Its element is the name of the key to arm.
    McduDrillKey key_;
    ArmedKey armedKey_{[this] { onKeyPressed(); }};

    QPointer<FplnListHolder> list_;
    McduDrillKey listKey_;
    ArmedKey armedListKey_{[this] { onListKeyPressed(); }};
};

} // namespace a320
