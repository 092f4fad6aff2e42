/*
 * Draws a list row late and turns pointer events on it into list events. The setters store their
 * values at any time, but redraw() does nothing until the first staging has made the parts, and
 * updateParts() then applies whatever was stored.
 */
#include "library/touch_list/item_renderer.h"

namespace a320 {

ITouchListItemRenderer::ITouchListItemRenderer() {
    on(Staging::Added, this, &ITouchListItemRenderer::onStaged);
    on(Pointer::Down, this, &ITouchListItemRenderer::onPress);
    on(Pointer::Up, this, &ITouchListItemRenderer::onRelease);
}

void ITouchListItemRenderer::setItemWidth(double width) {
    itemSize_.setWidth(width);
    redraw();
}

void ITouchListItemRenderer::setItemHeight(double height) {
    itemSize_.setHeight(height);
    redraw();
}

void ITouchListItemRenderer::setLit(bool lit) {
    if (std::exchange(lit_, lit) != lit)
        redraw();
}

void ITouchListItemRenderer::redraw() {
    if (hasParts_)
        updateParts();
}

void ITouchListItemRenderer::onStaged() {
    // A row that scrolls out and back is staged again, and the flag keeps its parts from being
    // made twice.
    if (std::exchange(hasParts_, true))
        return;
    createParts();
    updateParts();
}

void ITouchListItemRenderer::onPress(const Event& event) {
    // A part that takes presses of its own, as the busy indicator does, arms nothing.
    if (event.target == this)
        dispatch(ListItemEvent(ListItemEvent::ITEM_PRESS, *this));
}

void ITouchListItemRenderer::onRelease() {
    if (lit_)
        dispatch(ListItemEvent(ListItemEvent::ITEM_SELECTED, *this));
}

} // namespace a320
