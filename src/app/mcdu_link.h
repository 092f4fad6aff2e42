#pragma once

#include "drill/mcdu_link.h"

namespace a320 {

class Mcdu;

/// Joins the drill runners to the MCDU, which knows nothing of drill files.
class McduLink : public IMcduLink {
public:
    explicit McduLink(Mcdu& mcdu) : mcdu_(mcdu) {}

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
