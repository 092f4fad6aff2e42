#pragma once

#include "panels/overhead/centre_panels.h"

namespace a320 {

class DebugControls;
class ToggleSwitch;

/// The Services panel of the debug run mode, whose ANN LT switch works the debug-controls mode.
class DebugServicesPanel : public ServicesPanel {
public:
    DebugServicesPanel(PanelContext& context, DebugControls& controls)
        : ServicesPanel(context), controls_(controls) {}

    void onCreate() override;
    void onShow() override;
    void onClose() override;

private:
    ToggleSwitch& annLt() const;
    void onSwitchClick();

    DebugControls& controls_;
};

} // namespace a320
