#include "mcdu/fmgc_panel.h"

#include "mcdu/drawings/unit.h"

namespace a320 {

FMGCPanel::FMGCPanel(PanelContext& context) : Panel(context) {
    drawMcdu(*this);
}

// The overview picture's copies never get here, and are spared some hundreds of fields.
void FMGCPanel::onCreate() {
    Panel::onCreate();
    if (!std::exchange(hasPages_, true))
        drawMcduPages(*this);
}

} // namespace a320
