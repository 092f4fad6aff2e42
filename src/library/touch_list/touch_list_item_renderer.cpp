/*
 * Draws a drill's row and keeps its selected and busy state apart from the drawn parts. The public
 * methods change that state and call redraw(), and updateParts() carries it over to the parts, so
 * a change made before the row is first staged shows once it is.
 */
#include "library/touch_list/touch_list_item_renderer.h"

#include "library/drawings/drill_row.h"
#include "library/loader.h"

namespace a320 {

TouchListItemRenderer::TouchListItemRenderer(const ListedDrill& drill)
    : TouchListItemRenderer(drill, wrappedRowHeight(drill)) {}

TouchListItemRenderer::TouchListItemRenderer(ListedDrill drill, double wrappedHeight)
    : drill_(std::move(drill)), wrappedHeight_(wrappedHeight) {
    setName(drill_.name);
    setIndex(drill_.index);
}

void TouchListItemRenderer::filterSelectedList(bool isSelected) {
    drill_.isSelected = isSelected;
    redraw();
}

// Only a hidden indicator is shown, so one that was removed stays removed. The circle replaces the
// arrow in either case.
void TouchListItemRenderer::pressHandler() {
    if (indicator_ == Indicator::Hidden)
        indicator_ = Indicator::Shown;
    filterSelectedList(true);
}

void TouchListItemRenderer::removeDownLoader() {
    indicator_ = Indicator::Removed;
    redraw();
}

void TouchListItemRenderer::setIndicator(Indicator indicator) {
    indicator_ = indicator;
    redraw();
}

void TouchListItemRenderer::createParts() {
    drawDrillRow(*this, drill_);
}

void TouchListItemRenderer::updateParts() {
    drawDrillRowGround(*this, {itemWidth(), drawnHeight()}, lit());
    // Relies on drawDrillRow() having made parts with these two names.
    child("circle").setVisible(drill_.isSelected);
    child("arrow").setVisible(!drill_.isSelected);
    if (auto* indicator = findChild<Loader>("ldr")) {
        indicator->setRunning(indicator_ == Indicator::Shown);
        if (indicator_ == Indicator::Removed)
            indicator->destroyLater();
    }
}

} // namespace a320
