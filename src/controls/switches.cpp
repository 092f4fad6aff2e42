/*
 * Moves a switch between numbered frames, where the current frame is the position. A press steps
 * one frame forward or back through stepTo, which records the frame in steppedTo_; on release, a
 * sprung switch that did step starts the timer that calls reset. Commands and returnToStart stop
 * that timer before they move the switch, so that it cannot undo them.
 */
#include "controls/switches.h"

#include "controls/drawings/toggles.h"

namespace a320 {
namespace {

constexpr double springSeconds = 0.3;

// Wraps the drawing so that the labelled frames are added before it runs.
Drawing onFrames(const QStringList& labels, const Drawing& draw) {
    return [&](Clip& control) {
        control.addFrames(labels);
        draw(control);
    };
}

} // namespace

MultiPositionSwitch::MultiPositionSwitch(ControlContext& context, const Drawing& draw,
                                         const QStringList& ids)
    : PanelControl(context, onFrames(ids, draw)), positionIds_(ids),
      springTimer_(springSeconds, Timer::Once, [this] { reset(); }) {
    setCursorType(CURSOR_TYPE_HAND);
    // From the start, so that a switch on a panel that no drill has used yet still answers a
    // press, with the marker.
    on(Pointer::Down, this, &MultiPositionSwitch::onMouseDown);
    // A sprung switch is held where the hand pushed it, and comes back once let go.
    on(Pointer::Up, this, &MultiPositionSwitch::onRelease);
    on(Pointer::ReleaseOutside, this, &MultiPositionSwitch::onRelease);
}

void MultiPositionSwitch::onRelease() {
    if (springLoaded_ && steppedTo_ != 0)
        springTimer_.start();
}

void MultiPositionSwitch::onCreate() {
    gotoAndStop(defaultPosition_);
    PanelControl::onCreate();
}

void MultiPositionSwitch::returnToStart() {
    springTimer_.stop();
    steppedTo_ = 0;
    reset();
}

void MultiPositionSwitch::setDefaultPositionId(const QString& label) {
    // The default changes only if gotoAndStop reports success, so a failed move keeps the earlier
    // one.
    if (const int frame = getFrameLabelIndex(label); gotoAndStop(frame))
        defaultPosition_ = frame;
}

int MultiPositionSwitch::getFrameLabelIndex(const QString& label) const {
    // lastIndexOf counts from 0 and gives -1 for no match, so adding 1 yields the frame number or
    // 0. Of two equal labels the later one wins.
    return static_cast<int>(labels().lastIndexOf(label)) + 1;
}

bool MultiPositionSwitch::nextPosition() {
    // The ids set the range, not the frames: with ids cut to the first two of three labels, frame
    // 2 is the end. The list must not be empty, since last() needs an element.
    return currentFrame() < getFrameLabelIndex(positionIds_.last()) && stepTo(currentFrame() + 1);
}

bool MultiPositionSwitch::previousPosition() {
    return currentFrame() > getFrameLabelIndex(positionIds_.first()) && stepTo(currentFrame() - 1);
}

bool MultiPositionSwitch::stepTo(int frame) {
    springTimer_.stop();
    const bool stepped = gotoAndStop(frame);
    if (stepped)
        steppedTo_ = frame;
    return stepped;
}

bool MultiPositionSwitch::meets(double wanted) const {
    if (position() == wanted)
        return true;
    return springLoaded_ && (wanted == defaultPosition_ || wanted == steppedTo_);
}

void MultiPositionSwitch::onMouseDown(const PointerEvent& event) {
    // Cleared before the access check, so a refused press or one at the end of travel leaves 0 and
    // its release starts no spring.
    steppedTo_ = 0;
    if (!admits(event))
        return;
    if (getPlusMinusAreaType(event.stagePos) == PLUS_AREA_TYPE)
        nextPosition();
    else
        previousPosition();
}

// The count picks the first labels of three, so it may not exceed 3.
ToggleSwitch::ToggleSwitch(ControlContext& context, const Drawing& draw, int positions,
                           Layout layout)
    : MultiPositionSwitch(context, draw,
                          QStringList{POSITION_1, POSITION_2, POSITION_3}.first(positions)) {
    setCentre(centre(), layout);
}

SwitchTwoPosition::SwitchTwoPosition(ControlContext& context)
    : ToggleSwitch(context, drawSidewaysToggle, 2, LAYOUT_HORIZONTAL_LEFT_TO_RIGHT) {
    setCursorType(CURSOR_TYPE_PLUS_MINUS);
}

} // namespace a320
