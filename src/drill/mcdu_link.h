#pragma once

#include "drill/files/graphic_files.h"

namespace a320 {

class Panel;

/// What the runners ask of the MCDU.
class IMcduLink {
public:
    virtual ~IMcduLink() = default;

    /// Hides every page, before a graphics step shows one.
    virtual void hidePages(Panel& panel) = 0;
    /// Writes a page's fields, and with `show` selects the page. Without a page only the first
    /// element counts. Without a panel the MCDU opens and closes its own to reach it.
    virtual void fmgcDrillElementHandler(const QString& page, const ScreenElements& elements,
                                         Panel* panel, bool show) = 0;

    /// Which drill hands a key over, and in which run of its step.
    struct KeyOwner {
        const void* drill;
        std::uint64_t run;
        /// Whether the drill's step still waits for the key.
        std::function<bool()> pending;
    };
    /// Binds the MCDU's keys and arms this one. `gotoNextStep` is for the MCDU to call when the key
    /// has been pressed as expected; it counts once, and not after the key's step has ended. The
    /// keys of other drills stay as they are. False for a key that needs no scratchpad, which the
    /// drill is to judge as any other control.
    [[nodiscard]] virtual bool drillKeyHandler(const XmlDrillKey& key, KeyOwner owner,
                                               std::function<void()> gotoNextStep) = 0;
    /// A panel command or a finished key has concerned one of the MCDU's keys. The keyboard stays
    /// open while a drill still waits for a text.
    virtual void disableKeyboard() = 0;
    /// One of the MCDU's keys has completed a step, or a delay has ended a step whose MCDU keys
    /// waited for a text, and the next is about to run. The scratchpad is emptied, unless the
    /// trainee is typing for another drill's key.
    virtual void clearScratchPad() = 0;
    /// Withdraws whatever the drill armed.
    virtual void resetDrill() = 0;
};

} // namespace a320
