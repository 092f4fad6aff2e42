#pragma once

#include "panels/panel.h"

namespace a320 {

void drawClockPanel(Panel& panel);

/// Tells UTC from its creation on, whether it is open or not.
class ClockPanel : public Panel {
public:
    explicit ClockPanel(PanelContext& context);

    void onCreate() override;

private:
    void showTime();

    Timer timer_;
};

} // namespace a320
