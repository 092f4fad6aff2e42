/*
 * Draws a marker that destroys itself one second after createTooltip has started its timer.
 */
#include "trainer/incorrect_tooltip.h"

#include "trainer/drawings/feedback.h"

namespace a320 {

IncorrectTooltip::IncorrectTooltip() : removalTimer_(1, Timer::Once, [this] { destroyLater(); }) {
    drawIncorrectMarker(*this);
    setChildrenTakePointer(false);
}

IncorrectTooltip& IncorrectTooltip::createTooltip(Sprite& parent, QPointF pos) {
    auto& marker = parent.addAt<IncorrectTooltip>(pos, "incorrectTooltip");
    keepDrawnSize(marker);
    // The constructor only prepares the timer, so the second counts from here.
    marker.removalTimer_.start();
    return marker;
}

} // namespace a320
