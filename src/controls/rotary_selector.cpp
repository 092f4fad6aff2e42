#include "controls/rotary_selector.h"

#include "controls/drawings/knobs.h"
#include "displays/lcd_display.h"

namespace a320 {
namespace {

using namespace CoreHelper;

constexpr double springSeconds = 0.2;
constexpr double holdSeconds = 0.6;
constexpr double repeatSeconds = 0.01;

} // namespace

RotarySelector::RotarySelector(ControlContext& context, const Drawing& draw)
    : PanelControl(context, draw),
      springTimer_(springSeconds, Timer::Once, [this] { onSpringTimerComplete(); }) {
    setChildrenTakePointer(false);
    on(Pointer::Down, this, &RotarySelector::onMouseDown);
}

void RotarySelector::setSelectorGraphic(DisplayObject* graphic) {
    selectorGraphic_ = graphic;
    if (graphic)
        initialDegrees_ = rotToDeg(graphic->parent()->rotation());
}

RotarySelector::Direction RotarySelector::directionAt(QPointF stagePos) const {
    return getPlusMinusAreaType(stagePos) == PLUS_AREA_TYPE ? ROTATE_DIRECTION_CLOCKWISE
                                                            : ROTATE_DIRECTION_COUNTER_CLOCKWISE;
}

void RotarySelector::onMouseDown(const PointerEvent& event) {
    if (admits(event) && selectorGraphic_)
        rotate(directionAt(event.stagePos));
}

void RotarySelector::rotate(Direction) {
    if (springLoaded_)
        springTimer_.restart();
}

void RotarySelector::onSpringTimerComplete() {
    if (selectorGraphic_)
        selectorGraphic_->setRotation(0);
}

void AngularRotarySelector::setValidAngles(const std::vector<double>& angles) {
    validAngles_.resize(angles.size());
    std::ranges::transform(angles, validAngles_.begin(), limitAngle);
}

int AngularRotarySelector::index() const {
    if (!selectorGraphic())
        return -1;
    const double angle = limitAngle(initialDegrees() + rotToDeg(selectorGraphic()->rotation()));
    const auto found = std::ranges::find(validAngles_, roundHalfUp(angle));
    return found == validAngles_.end() ? -1 : static_cast<int>(found - validAngles_.begin());
}

void AngularRotarySelector::turnTo(int index) {
    if (index >= 0 && index < std::ssize(validAngles_))
        selectorGraphic()->setRotation(validAngles_[index] - initialDegrees());
}

void AngularRotarySelector::setPosition(int position) {
    cancelSpringReturn();
    if (index() >= 0)
        turnTo(position);
}

void AngularRotarySelector::rotate(Direction direction) {
    turnTo(index() + (direction == ROTATE_DIRECTION_CLOCKWISE ? 1 : -1));
    RotarySelector::rotate(direction);
}

ParkBrakeHandle::ParkBrakeHandle(ControlContext& context)
    : AngularRotarySelector(context, drawParkBrakeHandle) {
    setSelectorGraphic(&child("btn"));
    setValidAngles({0, 90});
}

void ParkBrakeHandle::setUserCommand(const QString& value) {
    AngularRotarySelector::setUserCommand(value.toUpper() == u"ON" ? "1" : value);
}

ContinuousRotarySelector::ContinuousRotarySelector(ControlContext& context, const Drawing& draw)
    : RotarySelector(context, draw),
      holdTimer_(holdSeconds, Timer::Once, [this] { repeatTimer_.start(); }),
      repeatTimer_(repeatSeconds, Timer::Repeating, [this] { onRepeat(); }) {
    // These knobs work unbound too, so they do not wait for the drill to call this.
    PanelControl::onCreate();
    on(Pointer::Up, this, &ContinuousRotarySelector::onMouseUp);
}

void ContinuousRotarySelector::onMouseDown(const PointerEvent& event) {
    RotarySelector::onMouseDown(event);
    holdTimer_.start();
}

void ContinuousRotarySelector::onMouseUp() {
    holdTimer_.stop();
    repeatTimer_.stop();
}

void ContinuousRotarySelector::onMouseOut() {
    onMouseUp();
    RotarySelector::onMouseOut();
}

void ContinuousRotarySelector::onRepeat() {
    if (accessible() && selectorGraphic())
        rotate(directionAt(toStage(pointerPos())));
}

bool ContinuousRotarySelector::allows(double degrees) const {
    const auto [min, max] = limitDegrees_;
    return (min == NO_LIMIT_DEGREES && max == NO_LIMIT_DEGREES) || betweenAngle(degrees, min, max);
}

void ContinuousRotarySelector::rotate(Direction direction) {
    const bool clockwise = direction == ROTATE_DIRECTION_CLOCKWISE;
    const double degrees = rotToDeg(selectorGraphic()->rotation()) - initialDegrees() +
                           (clockwise ? rotateIncrementDegrees_ : -rotateIncrementDegrees_);
    if (allows(degrees)) {
        setPosition(degrees);
        if (LcdDisplay* readout = linkedDisplay())
            clockwise ? readout->incrementValue() : readout->decrementValue();
    }
    RotarySelector::rotate(direction);
}

void ContinuousRotarySelector::setPosition(double degrees) {
    if (!selectorGraphic())
        return;
    selectorGraphic()->setRotation(degrees);
    const auto [minDegrees, maxDegrees] = limitDegrees_;
    const auto [minValue, maxValue] = limitValues_;
    const double value =
        minValue + (degrees - minDegrees) * (maxValue - minValue) / (maxDegrees - minDegrees);
    value_ = std::isfinite(value) ? roundHalfUp(value) : 0;
    dispatch(ON_ROTATION);
}

void ContinuousRotarySelector::setUserCommand(const QString& value) {
    cancelSpringReturn();
    onMouseUp();
    const double degrees =
        xyLinearInterpolation(toNumber(value), limitValues_, limitDegrees_, true);
    setPosition(toInt(roundHalfUp(degrees)));
}

} // namespace a320
