#pragma once

#include "drill/mcdu_link.h"

namespace a320 {

class LiveKeys;
class Mcdu;

/// Joins the drill runners to the MCDU, which knows nothing of drill files.
class McduLink : public IMcduLink {
public:
    /// `liveKeys` tell the MCDU's keys that the drills judge themselves and still wait for.
    McduLink(Mcdu& mcdu, const LiveKeys& liveKeys);

    void hidePages(Panel& panel) override;
    void fmgcDrillElementHandler(const QString& page, const ScreenElements& elements, Panel* panel,
                                 bool show) override;
    bool drillKeyHandler(const XmlDrillKey& key, KeyOwner owner,
                         std::function<void()> gotoNextStep) override;
    void disableKeyboard() override;
    void clearScratchPad() override;
    void resetDrill() override;

private:
    Mcdu& mcdu_;
    /// The run of each drill's step that handed over its last key.
    std::map<const void*, std::uint64_t> runOfLastKey_;
};

} // namespace a320
