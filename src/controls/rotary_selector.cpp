/*
 * Turns knobs by pointer presses and reads their position back from the graphic's rotation, which
 * is the one place where it is stored. A press passes the checks in the base onMouseDown and
 * reaches the virtual rotate; the subclasses turn the graphic there and then call the base rotate,
 * which marks the press so that its release starts the spring of a sprung knob. The angular kind
 * looks its angle up in a table, while the continuous kind maps degrees to values along a straight
 * line and repeats its step on two timers. A position set by command stops the spring first.
 */
#include "controls/rotary_selector.h"

#include "controls/drawings/knobs.h"
#include "displays/lcd_display.h"

namespace a320 {
namespace {

using namespace CoreHelper;

constexpr double springSeconds = 0.2;
constexpr double holdSeconds = 0.6;
// At the default step of 1 degree, a held knob turns by up to 100 degrees a second.
constexpr double repeatSeconds = 0.01;

} // namespace

RotarySelector::RotarySelector(ControlContext& context, const Drawing& draw)
    : PanelControl(context, draw),
      springTimer_(springSeconds, Timer::Once, [this] { onSpringTimerComplete(); }) {
    setChildrenTakePointer(false);
    on(Pointer::Down, this, &RotarySelector::onMouseDown);
    // A sprung knob is held where the hand turned it, and comes back once let go.
    on(Pointer::Up, this, &RotarySelector::onRelease);
    on(Pointer::ReleaseOutside, this, &RotarySelector::onRelease);
}

void RotarySelector::onRelease() {
    if (springLoaded_ && turnedWhileHeld_)
        springTimer_.restart();
    // Cleared so that a later release, after a press that was not admitted, does not start the
    // spring again.
    turnedWhileHeld_ = false;
}

void RotarySelector::setSelectorGraphic(DisplayObject* graphic) {
    // Each reset hands the same part over again, by then perhaps turned.
    if (graphic && graphic != selectorGraphic_)
        restRotation_ = graphic->rotation();
    selectorGraphic_ = graphic;
    if (graphic)
        initialDegrees_ = rotToDeg(graphic->parent()->rotation());
}

void RotarySelector::returnToStart() {
    springTimer_.stop();
    turnedWhileHeld_ = false;
    if (selectorGraphic_)
        selectorGraphic_->setRotation(restRotation_);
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
    // A new step cancels the return that the previous release started, or the knob would spring
    // back under the hand.
    springTimer_.stop();
    // Set even when the knob was at its end and could not move.
    turnedWhileHeld_ = true;
}

void RotarySelector::onSpringTimerComplete() {
    if (selectorGraphic_)
        selectorGraphic_->setRotation(0);
}

void AngularRotarySelector::setValidAngles(const std::vector<double>& angles) {
    validAngles_.resize(angles.size());
    // Table entries need to be whole degrees, because the angle read back is rounded before it is
    // looked up here.
    std::ranges::transform(angles, validAngles_.begin(), limitAngle);
}

int AngularRotarySelector::index() const {
    if (!selectorGraphic())
        return -1;
    // The table's angles include the parent's rotation: with initialDegrees 30 and the graphic
    // turned by 60, the entry sought is 90.
    const double angle = limitAngle(initialDegrees() + rotToDeg(selectorGraphic()->rotation()));
    const auto found = std::ranges::find(validAngles_, roundHalfUp(angle));
    return found == validAngles_.end() ? -1 : static_cast<int>(found - validAngles_.begin());
}

// An index outside the table is ignored, which is what stops the knob at either end. The graphic
// is not tested here: onMouseDown has done so before rotate, and setPosition gets -1 from index()
// when there is none.
void AngularRotarySelector::turnTo(int index) {
    if (index >= 0 && index < std::ssize(validAngles_))
        selectorGraphic()->setRotation(validAngles_[index] - initialDegrees());
}

void AngularRotarySelector::setPosition(int position) {
    cancelSpringReturn();
    if (index() >= 0)
        turnTo(position);
}

// The spring turns the graphic to rotation 0, which leaves just initialDegrees. That is the rest
// angle meant here, not the rotation that returnToStart restores.
int AngularRotarySelector::restIndex() const {
    const auto found = std::ranges::find(validAngles_, roundHalfUp(limitAngle(initialDegrees())));
    return found == validAngles_.end() ? -1 : static_cast<int>(found - validAngles_.begin());
}

void AngularRotarySelector::onMouseDown(const PointerEvent& event) {
    // Cleared before the base call, which may set it again through rotate. A press that is refused
    // therefore forgets the earlier turn too.
    turnedTo_ = -1;
    RotarySelector::onMouseDown(event);
}

void AngularRotarySelector::rotate(Direction direction) {
    const int before = index();
    // From an angle outside the table, index() is -1: a clockwise step then goes to entry 0, and a
    // step back asks for -2 and does nothing.
    turnTo(before + (direction == ROTATE_DIRECTION_CLOCKWISE ? 1 : -1));
    if (index() != before)
        turnedTo_ = index();
    RotarySelector::rotate(direction);
}

void AngularRotarySelector::returnToStart() {
    turnedTo_ = -1;
    RotarySelector::returnToStart();
}

bool AngularRotarySelector::meets(double wanted) const {
    if (position() == wanted)
        return true;
    // A sprung knob resting at 1 and pressed clockwise meets 2 while held and after it has sprung
    // back, until the next press clears turnedTo_.
    return springLoaded() && (wanted == restIndex() || wanted == turnedTo_);
}

ParkBrakeHandle::ParkBrakeHandle(ControlContext& context)
    : AngularRotarySelector(context, drawParkBrakeHandle) {
    setSelectorGraphic(&child("btn"));
    setValidAngles({0, 90});
}

void ParkBrakeHandle::setUserCommand(const QString& value) {
    // Index 1 is the 90 degree entry of the table, so ON in either letter case turns the handle
    // there.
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
    // Starts even if the press was refused; onRepeat tests access again at every tick before it
    // turns anything.
    holdTimer_.start();
}

void ContinuousRotarySelector::onMouseUp() {
    holdTimer_.stop();
    repeatTimer_.stop();
}

void ContinuousRotarySelector::returnToStart() {
    onMouseUp();
    RotarySelector::returnToStart();
}

// Ends the held turn, so that a button released away from the knob does not leave repeatTimer_
// running.
void ContinuousRotarySelector::onMouseOut() {
    onMouseUp();
    RotarySelector::onMouseOut();
}

void ContinuousRotarySelector::onRepeat() {
    // The side is taken anew at each tick, so sliding to the other half while holding reverses the
    // turn.
    if (accessible() && selectorGraphic())
        rotate(directionAt(toStage(pointerPos())));
}

bool ContinuousRotarySelector::allows(double degrees) const {
    const auto [min, max] = limitDegrees_;
    return (min == NO_LIMIT_DEGREES && max == NO_LIMIT_DEGREES) || betweenAngle(degrees, min, max);
}

double ContinuousRotarySelector::currentDegrees() const {
    const double degrees = rotToDeg(selectorGraphic()->rotation()) - initialDegrees();
    // With a lower stop of -120, a reading of 350 is 470 above it, which wraps to 110 and gives
    // -10. std::fmod keeps the sign of its first argument, hence the added 360 and the second
    // call. A scale must span less than a full turn, as 360 above the lower stop reads as the stop
    // itself.
    const double lowest = limitDegrees_[0];
    if (lowest == NO_LIMIT_DEGREES)
        return degrees;
    // From the lower stop, within one turn: -1 degree is 359 to the platform.
    return lowest + std::fmod(std::fmod(degrees - lowest, 360) + 360, 360);
}

double ContinuousRotarySelector::valueAt(double degrees) const {
    const auto [minDegrees, maxDegrees] = limitDegrees_;
    const auto [minValue, maxValue] = limitValues_;
    // For stops at -120 and 120 with values 0 and 100, an angle of 0 gives 0 + 120 * 100 / 240 =
    // 50.
    const double value =
        minValue + (degrees - minDegrees) * (maxValue - minValue) / (maxDegrees - minDegrees);
    // Limits left at their defaults make the sum not a number, and two stops at the same angle
    // divide by zero; both read as 0.
    return std::isfinite(value) ? roundHalfUp(value) : 0;
}

double ContinuousRotarySelector::position() const {
    return selectorGraphic() ? valueAt(currentDegrees()) : notANumber;
}

double ContinuousRotarySelector::valueStep() const {
    const auto [minDegrees, maxDegrees] = limitDegrees_;
    const auto [minValue, maxValue] = limitValues_;
    // The absolute value keeps the step positive on a scale whose values fall as the degrees rise.
    const double step =
        std::abs((maxValue - minValue) / (maxDegrees - minDegrees)) * rotateIncrementDegrees_;
    return std::isfinite(step) ? step : 0;
}

bool ContinuousRotarySelector::meets(double wanted) const {
    const double value = position();
    // A step worth 2.5 rounds to 3, so a wanted 40 is met from 40 to 43. A step worth less than
    // 0.5 rounds to 0 and needs an exact match. Without a graphic, position() is not a number and
    // both comparisons fail.
    return value >= wanted && value <= wanted + roundHalfUp(valueStep());
}

void ContinuousRotarySelector::rotate(Direction direction) {
    const bool clockwise = direction == ROTATE_DIRECTION_CLOCKWISE;
    const double current = currentDegrees();
    double degrees = current + (clockwise ? rotateIncrementDegrees_ : -rotateIncrementDegrees_);
    // A value that the drill set may leave the knob between two steps: the last one goes to the
    // stop, so that the end of the scale can still be reached.
    if (const double stop = limitDegrees_[clockwise ? 1 : 0];
        !allows(degrees) && stop != NO_LIMIT_DEGREES && allows(current) && current != stop)
        degrees = stop;
    // From 118 with a step of 5 and a stop at 120, the knob has been sent to 120. The next step
    // asks for 125 and is refused, so neither the event nor the linked display moves on.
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
    // Sent after the rotation is set, so a listener that calls position() reads the new value.
    dispatch(ON_ROTATION);
}

void ContinuousRotarySelector::setUserCommand(const QString& value) {
    cancelSpringReturn();
    onMouseUp();
    // Not rounded to a whole degree, which would land up to half a degree of value away.
    const double degrees =
        xyLinearInterpolation(toNumber(value), limitValues_, limitDegrees_, true);
    setPosition(std::isfinite(degrees) ? degrees : 0);
}

} // namespace a320
