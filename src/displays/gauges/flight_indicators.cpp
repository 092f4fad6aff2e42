/*
 * Turns the value of a drill's command into a place on one axis for symbols of the PFD and ND.
 * Most setPosition() methods work out a target and hand it to glide(), which applies the command's
 * wait, time and easing. The speed trend arrows start without the wait, and the heading tape is
 * set directly. The flight director bar also flashes along its own timeline.
 */
#include "displays/gauges/flight_indicators.h"

#include "displays/drawings/nd.h"
#include "displays/drawings/pfd.h"
#include "displays/gauges/motion.h"
#include "stage/culled_sprite.h"

namespace a320 {
namespace {

constexpr int fdBarStops[] = {1, 100, 800, 875};
constexpr int framesPerFlash = Clock::framesPerSecond / 2;

// Zero, negative values and what is not a number all fail, and the callers choose their rule by
// that.
bool upTo(double limit, double value) {
    return value > 0 && value <= limit;
}

/// After the command's wait. A target that is not a number moves nothing.
void glide(DisplayObject& object, Tweens::Property axis, double target,
           const ParameterRecord& parameter, std::function<void()> onUpdate = {}) {
    if (std::isnan(target))
        return;
    TweenOptions motion = motionOf(parameter);
    motion.delay = parameter.wait;
    motion.onUpdate = std::move(onUpdate);
    Tweens::to(object, axis, target, motion);
}

double fdBarY(double value) {
    if (value == 0)
        return restPosition::fdBar;
    // 10 gives 136.8 and -10 gives 219.8. Beyond that range the result is not a number, so glide()
    // leaves the bar where it is.
    return std::abs(value) <= 10 ? 178.8 - value * (value > 0 ? 4.2 : 4.1) : notANumber;
}

} // namespace

FdBarAnimationGreen::FdBarAnimationGreen() {
    setY(restPosition::fdBar);
    addFrames({"STEADY", "FLASH"});
    setTotalFrames(fdBarStops[1]);
    addBlankFrame("FLASH_LONG");
    setTotalFrames(fdBarStops[2]);
    addBlankFrame("FLASH_SHORT");
    setTotalFrames(fdBarStops[3]);
    onFrame([this, &bar = pfd::drawFdBar(*this)](int frame) {
        const bool atStop = CoreHelper::findInArray(fdBarStops, frame);
        if (atStop)
            stop();
        // Half seconds alternate between shown and hidden; at a stop the bar is shown, whatever
        // the phase.
        bar.setVisible(atStop || frame / framesPerFlash % 2 == 0);
    });
}

void FdBarAnimationGreen::setPosition(const XmlData& row) {
    glide(*this, Tweens::Y, fdBarY(row.parameter.number()), row.parameter);
}

GaugesAh::GaugesAh() {
    pfd::drawAttitudeSphere(*this);
}

void GaugesAh::setPosition(const XmlData& row) {
    const double degrees = row.parameter.number();
    // 5 puts the horizon at 56.5 and -5 puts it at 90.25.
    if (upTo(10, std::abs(degrees)))
        glide(child("ah"), Tweens::Y, attitudeScale::horizonY(degrees), row.parameter);
}

Ils::Ils() {
    pfd::drawIls(*this);
}

void Ils::setPosition(const XmlData& row) {
    // A glide slope of 10 goes to -3.6 and one of -10 to 96. The localizer goes to 9.4 and 109.5
    // for the same values, as positive ones up to 10 are measured from 46.
    const double value = row.parameter.number();
    if (row.name == "gs_bug")
        glide(child(row.name), Tweens::Y,
              restPosition::glideSlope - value * (upTo(10, value) ? 4.96 : 5), row.parameter);
    else if (row.name == "loc_bug")
        glide(child(row.name), Tweens::X,
              upTo(10, value) ? 46 - 3.66 * value : restPosition::localizer - 5.02 * value,
              row.parameter);
}

void SpeedTrendArrowYellow::setPosition(const XmlData& row) {
    // 20 moves the up arrow from 279 to 229.5, and -20 the down arrow from 82 to 132. A value
    // outside the arrow's range sends it to its rest position.
    const double knots = row.parameter.number();
    if (row.name == "speed_trend_up")
        Tweens::to(*this, Tweens::Y, restPosition::trendUp - (upTo(40, knots) ? 2.475 * knots : 0),
                   motionOf(row.parameter));
    else if (row.name == "speed_trend_down")
        Tweens::to(*this, Tweens::Y, restPosition::trendDown - (upTo(40, -knots) ? 2.5 * knots : 0),
                   motionOf(row.parameter));
}

PfdDiGauge::PfdDiGauge() : numbers_(pfd::drawHeadingTape(*this)) {
    showHeading(0);
}

void PfdDiGauge::setPosition(const XmlData& row) {
    if (const double degrees = row.parameter.number(); !std::isnan(degrees))
        showHeading(degrees);
}

void PfdDiGauge::showHeading(double degrees) {
    DisplayObject& di = child("di");
    di.setX(-degrees * headingUnitsPerDegree);
    // The scale is drawn for one turn, and is laid wherever the tape has got to.
    constexpr double turn = 360 * headingUnitsPerDegree;
    Sprite& scale = *numbers_.parent();
    // A turn is about 1049 units. At heading 370 the tape is at about -1078, so the scale moves
    // right by one turn and its 10 stands where 370 belongs.
    scale.setX(std::floor(-di.x() / turn) * turn);
    const QRectF window = mask().boundingRect().translated(-di.pos() - scale.pos());
    numbers_.paintOnly(grown(window, pfd::numberReach));
}

NdRoute::NdRoute() {
    setY(restPosition::route);
    waypoints_ = nd::drawRoute(*this);
}

void NdRoute::setPosition(const XmlData& row) {
    const double miles = row.parameter.number();
    // 10 miles give 111.3. For 0 or less and beyond 15 the sign turns, so 20 gives -332.7 and -5
    // gives 37.3.
    glide(*this, Tweens::Y,
          restPosition::route + routeUnitsPerMile * (upTo(15, miles) ? miles : -miles),
          row.parameter, moved);
}

void NdRoute::showActiveWaypoint(int index) {
    // An index that matches no waypoint turns them all green.
    for (int waypoint = 0; waypoint < int(waypoints_.size()); ++waypoint)
        waypoints_[waypoint]->gotoAndStop(waypoint == index ? "WHITE" : "GREEN");
}

} // namespace a320
