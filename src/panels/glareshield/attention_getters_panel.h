#pragma once

#include "panels/panel.h"

namespace a320 {

class MasterCautionWarningButton;

void drawAttentionGettersPanel(Panel& panel);

/// MASTER WARN and MASTER CAUT. Drills work the two buttons themselves; the alert state is for the
/// debug tools, and has the panel close once its alert has been acknowledged.
class AttentionGettersPanel : public Panel {
public:
    static constexpr auto NORMAL = "NORMAL";
    /// A caution.
    static constexpr auto LEVEL_2 = "LEVEL_2";
    /// A warning.
    static constexpr auto LEVEL_3 = "LEVEL_3";

    explicit AttentionGettersPanel(PanelContext& context);

    void configureControls() override;
    /// Also forgets an alert that was about to close the panel.
    void onCreate() override;

    /// A button's alert comes on only if a sound has been chosen for it.
    void setAlertState(const QString& state);

private:
    MasterCautionWarningButton& warning() const;
    MasterCautionWarningButton& caution() const;
    void onPress(const Event& event);

    QString alertState_;
    Timer closeTimer_;
};

} // namespace a320
