#pragma once

#include "drill/mcdu_link.h"

namespace a320 {

class Mcdu;
class XmlMainDrillBridge;

/// Joins the drill runners to the MCDU, which knows nothing of drill files.
class McduLink : public IMcduLink {
public:
    McduLink(Mcdu& mcdu, XmlMainDrillBridge& mainDrill) : mcdu_(mcdu), mainDrill_(mainDrill) {}

    void hidePages(Panel& panel) override;
    void fmgcDrillElementHandler(const QString& page, const ScreenElements& elements, Panel* panel,
                                 bool show) override;
    void drillKeyHandler(const XmlDrillKey& key, std::function<void()> gotoNextStep) override;
    void disableKeyboard() override;
    void clearScratchPad() override;
    void resetDrill() override;

private:
    Mcdu& mcdu_;
    XmlMainDrillBridge& mainDrill_;
    int stepOfLastKey_ = 0;
};

} // namespace a320
