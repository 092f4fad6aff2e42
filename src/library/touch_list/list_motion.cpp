/*
 * Works out a list's scroll offset from finger positions and ticks. press() fixes the reference
 * point, drag() computes the offset from it, and release() hands the last step on as the speed
 * that tick() uses up. The heights must be set first, since they give the range.
 */
#include "library/touch_list/list_motion.h"

#include <algorithm>
#include <cmath>

namespace a320 {
namespace {

// The share of the way, or of the speed, that is left after one tick.
constexpr double beyondTop = 0.3;
constexpr double beyondBottom = 0.9;
constexpr double beyondShortContent = 0.8;
constexpr double friction = 0.9;

} // namespace

void ListMotion::setHeights(double view, double content) {
    viewHeight_ = view;
    contentHeight_ = content;
}

double ListMotion::lowestOffset() const {
    return std::min(0.0, viewHeight_ - contentHeight_);
}

void ListMotion::restart(double y) {
    offset_ = 0;
    inertia_ = 0;
    // Zeroed before press(), which copies the offset as the base for further drags.
    lastDelta_ = 0;
    press(y);
}

void ListMotion::bringIntoView(double top, double bottom) {
    inertia_ = 0;
    lastDelta_ = 0;
    dragging_ = false;
    if (bottom + offset_ > viewHeight_)
        offset_ = viewHeight_ - bottom;
    // Tested after the bottom edge, so that the top wins for a tall span.
    if (top + offset_ < 0)
        offset_ = -top;
    offset_ = std::clamp(offset_, lowestOffset(), 0.0);
}

void ListMotion::press(double y) {
    inertia_ = 0;
    pressY_ = y;
    lastY_ = y;
    offsetAtPress_ = offset_;
}

void ListMotion::drag(double y) {
    dragging_ = true;
    lastDelta_ = y - lastY_;
    lastY_ = y;

    // Beyond either end the content follows as if on a rubber band.
    const double wanted = offsetAtPress_ + y - pressY_;
    const double held = std::clamp(wanted, lowestOffset(), 0.0);
    // The excess shrinks to its square root: a pull 100 beyond the top shows as 10.
    offset_ = held + std::copysign(std::sqrt(std::abs(wanted - held)), wanted - held);
}

void ListMotion::release() {
    if (dragging_)
        inertia_ = lastDelta_;
    dragging_ = false;
}

void ListMotion::tick() {
    if (dragging_)
        return;
    if (!inRange()) {
        inertia_ = 0;
        springBack();
    } else if (std::abs(inertia_) > 1) {
        offset_ += inertia_;
        inertia_ *= friction;
    } else {
        inertia_ = 0;
    }
}

// Each way back ends in a snap, as shrinking by a share alone would go on for very long. From 10
// beyond the top the offsets are 3 and then 0, because 0.9 is under 1.
void ListMotion::springBack() {
    if (offset_ > 0 || contentHeight_ < viewHeight_) {
        offset_ *= offset_ > 0 ? beyondTop : beyondShortContent;
        if (std::abs(offset_) < 1)
            offset_ = 0;
    } else {
        const double gap = lowestOffset() - offset_;
        offset_ = lowestOffset() - (gap > 1 ? gap * beyondBottom : 0);
    }
}

} // namespace a320
