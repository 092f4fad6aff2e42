#pragma once

#include "panels/key_group.h"
#include "panels/panel.h"

namespace a320 {

/// A radio management panel above its audio control panel.
void drawAcpRmpPanel(Panel& panel, const char* id);

class AcpRmpPanel : public Panel {
public:
    void configureControls() override;
    /// Each opening makes VHF 1 the transmitter again.
    void onShow() override;

protected:
    AcpRmpPanel(PanelContext& context, const char* id);

private:
    KeyGroup transmissionKeys_;
};

/// Serves both pilots.
class AcpRmp1Panel : public AcpRmpPanel {
public:
    explicit AcpRmp1Panel(PanelContext& context);
};

class AcpRmp3Panel : public AcpRmpPanel {
public:
    explicit AcpRmp3Panel(PanelContext& context);
};

} // namespace a320
