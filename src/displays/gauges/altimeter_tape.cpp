#include "displays/gauges/altimeter_tape.h"

#include "core/event_dispatch.h"
#include "displays/drawings/pfd.h"
#include "displays/gauges/altimeter_green_numbers.h"
#include "displays/gauges/motion.h"
#include "stage/culled_sprite.h"

namespace a320 {
namespace {

using namespace altitudeScale;

/// In feet. Within this the mark on the strip is in view and the readout is not needed.
constexpr double markInView = 600;
/// In feet. Reading an altitude back from its y must not lose a foot to rounding.
constexpr double readBackTolerance = 1e-6;
/// In feet: what the glareshield can select, so also what the readout has room for.
constexpr double highestSelectable = 49000;

double selectable(double feet) {
    return std::clamp(feet, 0.0, highestSelectable);
}

/// The drum has no sign and five digits, and the strip ends at its top: an altitude beyond the
/// scale stops at its end.
double onScale(double feet) {
    return std::clamp(feet, 0.0, double(highestHightLimit));
}

} // namespace

std::pair<double, double> AltimeterTape::positionRange() const {
    constexpr double beyond = std::numeric_limits<double>::infinity();
    return {onScale(-beyond), onScale(beyond)};
}

AltimeterTapeNumbers::AltimeterTapeNumbers()
    : holder_(pfd::drawAltitudeScale(*this)), altitude_marker_(pfd::addAltitudeMarker(*this)),
      markFace_(dynamic_cast<Sprite&>(*altitude_marker_.children().front())) {}

void AltimeterTapeNumbers::placeMarker(double feet) {
    altitude_marker_.findDescendant<TextField>("txt1")->setText(toText(roundHalfUp(feet / 100)));
    altitude_marker_.setY(topMarkerY +
                          roundHalfUp((highestHightLimit - feet) / 100) * footPointDistance);
    keepMarkWhole();
}

void AltimeterTapeNumbers::showWithin(const QRectF& window) {
    window_ = window;
    holder_.paintOnly(grown(window.translated(-pos()), pfd::numberReach));
    keepMarkWhole();
}

// A mark that the window's edge would cut stands whole at that edge until the readout beside the
// tape takes over from it.
void AltimeterTapeNumbers::keepMarkWhole() {
    if (window_.isEmpty())
        return;
    const double middle = y() + altitude_marker_.y() + topLabelY - topMarkerY;
    const double offset = middle - window_.center().y();
    constexpr double lineWidth = 1.5;
    const double free = window_.height() / 2 - pfd::altitudeMarkReach - lineWidth;
    markFace_.setVisible(std::abs(offset) <= markInView / 100 * footPointDistance);
    markFace_.setY(std::abs(offset) <= free ? 0 : std::copysign(free, offset) - offset);
}

AltimeterTapeMarker::AltimeterTapeMarker(AltimeterTapeNumbers& strip, Clip& pressureSetting)
    : strip_(strip), pressureSetting_(pressureSetting) {
    pfd::drawSelectedAltitude(*this);
    pressureSetting.onFrame([this](int) {
        if (!std::isnan(altMarkerNumber_))
            setNumber(altMarkerNumber_);
    });
}

void AltimeterTapeMarker::setAltiPosition(const ParameterRecord& parameter) {
    if (const double feet = parameter.number(); !std::isnan(feet))
        setAltitudeMarker(feet);
}

// The readout takes its side and its place at once, or it would keep those of the selection
// before until the altitude next moves.
void AltimeterTapeMarker::setAltitudeMarker(double selected) {
    const double feet = selectable(selected);
    strip_.placeMarker(feet);
    setNumber(feet);
    standBeside(roundHalfUp(feetAt(roundHalfUp(strip_.y()))));
}

void AltimeterTapeMarker::setNumber(double feet) {
    altMarkerNumber_ = feet;
    const bool standard = pressureSetting_.currentFrame() == 1;
    child<TextField>("txt1").setText(standard ? "FL" + toText(std::floor(feet / 100))
                                              : toText(feet));
}

void AltimeterTapeMarker::rest() {
    altMarkerNumber_ = notANumber;
    child<TextField>("txt1").setText({});
    gotoAndStop(1);
    show();
}

void AltimeterTapeMarker::standBeside(double feet) {
    gotoAndStop(feet < altMarkerNumber_ ? 2 : 1);
    setVisible(std::isnan(altMarkerNumber_) || std::abs(feet - altMarkerNumber_) > markInView);
}

AltimeterTape::AltimeterTape() : altNumbers(add<AltimeterTapeNumbers>("altNumbers")) {
    pfd::placeAltitudeTape(*this);
}

void AltimeterTape::setAltiPosition(const ParameterRecord& parameter) {
    updateAltPosition(parameter);
}

void AltimeterTape::updateAltPosition(const ParameterRecord& parameter) {
    const double feet = onScale(parameter.number());
    if (std::isnan(feet))
        return;
    TweenOptions motion = motionOf(parameter);
    motion.onUpdate = [this] { follow(); };
    motion.onComplete = [this] { report(); };
    Tweens::to(altNumbers, Tweens::Y, stripY(feet), motion);
}

void AltimeterTape::setAltPosition(double target) {
    const double feet = onScale(target);
    Tweens::killTweensOf(altNumbers);
    altNumbers.setY(stripY(feet));
    altNumbers.showWithin(mask().boundingRect());
    drum().setNumbers(feet);
    // Reported to nobody, but read by whoever asks next: a key that waits for an altitude, the
    // air data.
    currentPos_ = shownFeet();
}

void AltimeterTape::setAltitudeMarker(double feet) {
    altNumbers.placeMarker(selectable(feet));
    checkSelectedAltitude();
}

AltimeterGreenNumbers& AltimeterTape::drum() const {
    return parent()->child<AltimeterGreenNumbers>("altGreenNumbers");
}

void AltimeterTape::checkSelectedAltitude() {
    parent()
        ->child<AltimeterTapeMarker>("altitude_marker_number")
        .standBeside(roundHalfUp(feetAt(roundHalfUp(altNumbers.y()))));
}

void AltimeterTape::follow() {
    // An ease that swings past the target must not take the strip beyond its scale: it stops at
    // the end as a jump there would.
    altNumbers.setY(std::clamp(altNumbers.y(), stripY(0), stripY(highestHightLimit)));
    altNumbers.showWithin(mask().boundingRect());
    currentPos_ = shownFeet();
    checkSelectedAltitude();
    drum().updateNumbers(currentPos_);
    report();
}

double AltimeterTape::shownFeet() const {
    return std::floor(feetAt(altNumbers.y()) + readBackTolerance);
}

void AltimeterTape::report() {
    parent()->dispatch(EventDispatch(EventDispatch::ALT_POSITION_UPDATE_EVENT, currentPos_));
}

} // namespace a320
