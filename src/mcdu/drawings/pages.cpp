/*
 * Turns a page description into a clip with its background, its texts and, if it has one, its list
 * of flight plan rows.
 */
#include "mcdu/drawings/pages.h"

namespace a320::mcduScreen {
namespace {

void addList(Sprite& page, const FplnListKind& kind) {
    // List cells are laid out as if for key 1, so a list that starts at key 3 moves down by 2 * 32
    // = 64.
    const QPointF origin(0, (kind.firstKey - 1) * keyPitch);
    auto& holder = page.addAt<FplnListHolder>(origin, kind.holderName, kind);
    // The column headings stand where the leg to the top waypoint would.
    if (!kind.paged)
        holder.setMask(grid.adjusted(-2, keyPitch, 2, 0));
}

} // namespace

std::span<const Page> pages() {
    // The standby page is left out, because addScreen makes it separately.
    static const Page all[] = {
        acStatus, dataIndex,  initA,     initB,   fuelPrediction,  radioNav,         progress,
        secIndex, flightPlan, departure, arrival, lateralRevision, verticalRevision, airways,
        hold,     takeoff,    climb,     cruise,  descent,         approach,         goAround,
    };
    return all;
}

Clip& addPage(Sprite& panel, QPointF gridOrigin, const Page& page) {
    auto& clip = panel.addAt<Clip>(gridOrigin, page.clipName);
    clip.graphics().rect(grown(grid, 2).adjusted(0, 0, 0, -linePitch), filled(glass));
    drawItems(clip, page.items);
    if (page.list)
        addList(clip, *page.list);
    return clip;
}

} // namespace a320::mcduScreen
