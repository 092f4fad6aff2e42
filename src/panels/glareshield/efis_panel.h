#pragma once

#include "panels/key_group.h"
#include "panels/panel.h"

namespace a320 {

enum class Pilot { Captain, FirstOfficer };

void drawEfisPanel(Panel& panel, Pilot pilot);

/// A pilot's barometric setting, and the controls of that pilot's navigation display.
class EfisPanel : public Panel {
public:
    void configureControls() override;

protected:
    EfisPanel(PanelContext& context, Pilot pilot);

private:
    void onStandardPressed();

    KeyGroup overlayKeys_;
};

class CaptEfisPanel : public EfisPanel {
public:
    explicit CaptEfisPanel(PanelContext& context) : EfisPanel(context, Pilot::Captain) {}
};

class FoEfisPanel : public EfisPanel {
public:
    explicit FoEfisPanel(PanelContext& context) : EfisPanel(context, Pilot::FirstOfficer) {}
};

} // namespace a320
