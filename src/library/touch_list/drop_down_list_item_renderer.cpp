/*
 * Draws one row of a drop-down list from its stored label and chosen state, redrawing whenever
 * either is set.
 */
#include "library/touch_list/drop_down_list_item_renderer.h"

#include "library/drawings/drop_down_row.h"
#include "library/drawings/symbols.h"

namespace a320 {

void DropDownListItemRenderer::setData(const QString& label) {
    data_ = label;
    redraw();
}

void DropDownListItemRenderer::setChosen(bool chosen) {
    chosen_ = chosen;
    redraw();
}

double DropDownListItemRenderer::drawnHeight() const {
    // The added 1 is taken off again in updateParts(), so the row's state is drawn at exactly the
    // computed row height.
    return dropDownRowHeight(oneLine(data_), {itemWidth(), itemHeight()}) + 1;
}

void DropDownListItemRenderer::createParts() {
    drawDropDownRow(*this);
}

void DropDownListItemRenderer::updateParts() {
    child<TextField>("label").setText(oneLine(data_));
    drawDropDownRowState(*this, {itemWidth(), drawnHeight() - 1}, lit(), chosen_);
}

} // namespace a320
