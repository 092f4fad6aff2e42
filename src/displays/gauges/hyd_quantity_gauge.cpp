/*
 * Moves the index of a reservoir and stretches the drawn contents to its height, again on each
 * update of the move.
 */
#include "displays/gauges/hyd_quantity_gauge.h"

#include "core/tween_reference.h"

namespace a320 {

HydQuantityGauge::HydQuantityGauge(DisplayObject& contents, double percent) : contents_(contents) {
    setY(yOf(percent));
    fillToIndex();
    onFrame([this](int) { stop(); });
}

void HydQuantityGauge::setPosition(const XmlData& row) {
    const double percent = row.parameter.number();
    if (std::isnan(percent))
        return;
    // The running move is stopped first, so two never pull at the index.
    tween_.stop();
    tween_ = Tweens::to(*this, Tweens::Y, yOf(percent),
                        {.time = row.parameter.time,
                         .ease = TweenReference::getEaseType(row.parameter.ease),
                         .onUpdate = [this] { fillToIndex(); }});
}

void HydQuantityGauge::fillToIndex() {
    constexpr double overfull = 1.25;
    // At 50 percent y is 244.5 and the scale 0.5; at 130 percent the scale stays at 1.25 while the
    // index goes on.
    contents_.setScaleY(std::clamp((y() - emptyY) / (fullY - emptyY), 0.0, overfull));
}

} // namespace a320
