#pragma once

#include "panels/panel.h"

namespace a320 {

/// The MCDU's panel: its keys, its screen, and once it is created for use its pages.
class FMGCPanel : public Panel {
public:
    explicit FMGCPanel(PanelContext& context);

    void onCreate() override;

private:
    bool hasPages_ = false;
};

} // namespace a320
