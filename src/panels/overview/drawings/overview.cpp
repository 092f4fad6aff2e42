#include "panels/overview/drawings/overview.h"

#include "art/ui.h"
#include "panels/overview/hotspots.h"

namespace a320 {

void drawOverview(Sprite& overview, Clip& guide, PanelManager&) {
    guide.addFrames(PanelManager::panelIds());
    int index = 0;
    for (const Hotspot& hotspot : hotspots) {
        const QRectF place(40 + index % 23 * 24, 20 + index / 23 * 24, 20, 20);
        overview.graphics().rect(place, filled(ui::raised));
        overview.add<Clip>(hotspot.name).graphics().rect(place, filled(ui::highlight));
        ++index;
    }
}

} // namespace a320
