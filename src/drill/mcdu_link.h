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

    /// Binds the MCDU's keys and arms this one. `gotoNextStep` is for the MCDU to call when the key
    /// has been pressed as expected; it counts once, and not after the key's step has ended. A key
    /// that needs no scratchpad goes to XmlMainDrillBridge::keyEventInitialize instead.
    virtual void drillKeyHandler(const XmlDrillKey& key, std::function<void()> gotoNextStep) = 0;
    /// A panel command or a finished key has concerned one of the MCDU's keys.
    virtual void disableKeyboard() = 0;
    /// One of the MCDU's keys has completed a step, and the next is about to run.
    virtual void clearScratchPad() = 0;
    /// Withdraws whatever the drill armed.
    virtual void resetDrill() = 0;
};

} // namespace a320
