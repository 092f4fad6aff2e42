/*
 * Keeps a knob on a horizontal track and shows its place as a fill. A press on the knob or the
 * track starts the same drag, and the release ends it: the knob snaps, then the fill grows to the
 * knob's share of the track width. The constructor draws first, because the children, the stops
 * and the drag bounds are read from that drawing.
 */
#include "trainer/side_pages/widgets/slider.h"

#include "stage/stage.h"
#include "stage/tweens.h"
#include "trainer/side_pages/drawings/widgets.h"

namespace a320 {
namespace {

/// How far past a stop the knob still falls back to it.
constexpr double catchReach = 20;
constexpr double fillSeconds = 0.5;

} // namespace

Slider::Slider(double stopPitch) {
    drawSlider(*this, stopPitch);
    knob_ = &child<Sprite>("knob");
    track_ = &child<Sprite>("track");
    fillArea_ = &child<Sprite>("fillArea");
    for (int stop = 1; stop < sliderStops; ++stop)
        stops_.push_back(child(sliderPointName(stop)).x());
    // Zero height keeps the drag horizontal; sliderReset() takes the knob's y from here, so it
    // must run later.
    dragBounds_ = {track_->x(), knob_->child("hitMc").height() / 2 - 8, track_->width(), 0};

    knob_->setButtonMode(true);
    knob_->on(Pointer::Down, this, &Slider::onKnobPress);
    track_->setButtonMode(true);
    track_->on(Pointer::Down, this, &Slider::onTrackPress);
    sliderReset();
}

void Slider::sliderReset() {
    // A fill still growing from the last release would overwrite the zero scale.
    Tweens::killTweensOf(*fillArea_);
    knob_->setPos(0, dragBounds_.y());
    fillArea_->setScaleX(0);
}

void Slider::onTrackPress() {
    const double x = pointerPos().x();
    knob_->setX(std::ranges::min(stops_, {}, [x](double stop) { return std::abs(stop - x); }));
    onKnobPress();
}

void Slider::onKnobPress() {
    knob_->startDrag(dragBounds_);
    // On the stage, so that a release beside the page does not leave the knob on the pointer.
    stage()->on(Pointer::Up, this, &Slider::onRelease);
}

void Slider::onRelease() {
    if (stage())
        stage()->off(this);
    knob_->stopDrag();
    knob_->setX(snapped(knob_->x()));
    Tweens::to(*fillArea_, Tweens::ScaleX, knob_->x() / track_->width(), {.time = fillSeconds});
}

// Favours the next stop: with stops at 0 and 60, 19 gives 0 but 21 gives 60, as does 79. Exactly
// 20, or 80 with no further stop, comes back unchanged.
double Slider::snapped(double x) const {
    if (x < stops_.front() + catchReach)
        return stops_.front();
    for (std::size_t stop = 1; stop < stops_.size(); ++stop)
        if (x > stops_[stop - 1] + catchReach && x < stops_[stop] + catchReach)
            return stops_[stop];
    return x;
}

} // namespace a320
