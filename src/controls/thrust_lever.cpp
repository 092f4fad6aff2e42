/*
 * Keeps a thrust lever's handle, arm parts, dial mark and partner lever in step. The handle's y is
 * the source of the rest: it gets smaller from reverse through IDLE and CLB to TOGA, and
 * moveComponents derives the parts and the gauge from it. A drag arrives as LEVER_MOVED and
 * LEVER_RELEASED; while both levers are accessible, the dragged one copies its y to the other. Any
 * code that moves the handle has to call moveComponents afterwards, or the arm and gauge stay
 * behind.
 */
#include "controls/thrust_lever.h"

#include "controls/drawings/levers.h"
#include "displays/gauges/rotary_pointer.h"
#include "stage/stage.h"

namespace a320 {
namespace {

// These indexes rely on the order of the detents table, so reordering it would shift the limits
// and scales below.
constexpr double togaY = ThrustLever::detents[0].y;
constexpr double climbY = ThrustLever::detents[2].y;
constexpr double idleY = ThrustLever::detents[3].y;
constexpr double fullReverseY = idleY + 44;
/// A handle released above this falls into a detent.
constexpr double snapLimit = climbY + 30;
/// The scale is as long as the way from IDLE to CLB, but ends at y 0.
constexpr double zeroPercentY = idleY - climbY;
// The percentage is 0 at y equal to zeroPercentY and grows by one for each such distance upwards,
// reaching 100 at y 0.
constexpr double onePercent = zeroPercentY / 100;

/// The angle of the lever's mark on the dial, in degrees.
struct DonutScale {
    double atIdle;
    // Degrees gained for each unit of y that the handle rises between IDLE and CLB.
    double perUnitBelowClimb;
    double atClimb;
    double perUnitAboveClimb;

    // Gives not a number beyond TOGA or below IDLE, which includes the reverse range.
    double angleAt(double y) const {
        if (y < togaY || y > idleY)
            return notANumber;
        // On n1Scale, 10 units above IDLE gives 10 * 1.46485 - 130.6, about -115.95. At CLB itself
        // the second branch applies and gives exactly atClimb.
        return y > climbY ? (idleY - y) * perUnitBelowClimb + atIdle
                          : (climbY - y) * perUnitAboveClimb + atClimb;
    }
};

constexpr DonutScale n1Scale{-130.6, 1.46485, 32, 0.1238};
constexpr DonutScale eprScale{-79, 1.009, 32, 0.4238};

} // namespace

// The starting heights are read here, before moveComponents first shifts the parts, because later
// positions are computed from them.
ThrustLever::ThrustLever(ControlContext& context, const Drawing& draw)
    : Lever(context, draw, detents, CLB), ConfirmedByProxy(handleGraphic(), thrustLeverTooltip),
      reverser_(child("tl_reverser")), connector_(child("tl_connector")),
      reverserStart_(reverser_.y()), connectorStart_(connector_.y()),
      handleStart_(handleGraphic().y()) {
    setChildrenTakePointer(true);
    setDragAlpha(seeThroughAlpha);
    raiseWhenHovered();
    on(Pointer::Over, this, &ThrustLever::confirmBothIfExpected);
    on(Pointer::Out, this, &ThrustLever::confirmBothIfExpected);
    // Subscribes to the lever's events at once and places the parts. onClose removes the two
    // subscriptions and onShow restores them.
    ThrustLever::onShow();
}

void ThrustLever::onShow() {
    on(LEVER_MOVED, this, &ThrustLever::onMoved);
    on(LEVER_RELEASED, this, &ThrustLever::onReleased);
    moveComponents();
}

void ThrustLever::onClose() {
    off(LEVER_MOVED, this);
    off(LEVER_RELEASED, this);
}

void ThrustLever::returnToStart() {
    Lever::returnToStart();
    confirmationReset();
    // Comes after the base has put the handle back, since the parts follow its y.
    moveComponents();
}

QString ThrustLever::position() const {
    const double y = handleGraphic().y();
    // Near or above CLB, and below the zero mark, the answer is the detent's name; between these
    // limits it is a whole percentage as text.
    if (y < snapLimit || y > zeroPercentY)
        return getSelectedDetent();
    return QString::number(toInt(roundHalfUp((zeroPercentY - y) / onePercent)));
}

void ThrustLever::setPosition(const QString& position) {
    if (hasDetent(position)) {
        Lever::setPosition(position);
        return;
    }
    // However wrong the drill's figure is, the handle stays in its quadrant.
    const double y = zeroPercentY - toNumber(position) * onePercent;
    handleGraphic().setY(std::clamp(y, togaY - 10, fullReverseY));
    moveComponents();
}

void ThrustLever::setUserCommand(const QString& value) {
    Lever::setUserCommand(value);
    updateGauge();
}

void ThrustLever::moveComponents() {
    // These parts sit lower on the arm than the grip, so they travel less.
    constexpr double travel = 0.8;
    const double y = handleGraphic().y();
    // When the handle moves by 10, this part moves by 8.
    reverser_.setY((y + reverserStart_) * travel);
    connector_.setY((y + connectorStart_) * travel);
    reverser_.setScaleY(CoreHelper::xyLinearInterpolation(y, std::array{togaY, handleStart_, idleY},
                                                          std::array{0.9, 0.95, 1.0}, true));
    updateGauge();
}

void ThrustLever::updateGauge() {
    const DonutScale& scale = context().variant == AircraftVariant::EISI ? eprScale : n1Scale;
    if (linkedDonutGauge)
        linkedDonutGauge->setDonutValue(scale.angleAt(handleGraphic().y()));
}

std::array<ThrustLever*, 2> ThrustLever::bothLevers() const {
    // Both levers must be children of the same parent under these names; this lever is one of the
    // pair.
    return {&parent()->child<ThrustLever>("tl1"), &parent()->child<ThrustLever>("tl2")};
}

bool ThrustLever::bothAccessible() const {
    return std::ranges::all_of(bothLevers(), &ThrustLever::accessible);
}

// Calls the other lever's moveComponents directly, as its own onMoved is not run by this copy.
void ThrustLever::moveBothThrustLever() {
    for (ThrustLever* lever : bothLevers()) {
        lever->handleGraphic().setY(handleGraphic().y());
        lever->handleGraphic().setAlpha(dragAlpha());
        lever->moveComponents();
    }
}

void ThrustLever::confirmBothIfExpected() {
    if (bothAccessible())
        for (ThrustLever* lever : bothLevers())
            lever->confirmationProxy.setConfirmed(true);
}

void ThrustLever::setAccessible(bool accessible) {
    Lever::setAccessible(accessible);
    // Losing access also withdraws the confirmation, so the lever has to be confirmed again once
    // it is accessible.
    if (!accessible)
        setConfirmationResult(ConfirmationTooltip::STATUS_NEGATIVE);
}

void ThrustLever::onMouseDown(const PointerEvent& event) {
    // A lever that the step does not expect answers with the marker, confirmed or not.
    if (accessible() && !confirmed())
        return;
    Lever::onMouseDown(event);
    // With just one lever accessible, it is dragged alone and the other stays where it is.
    if (!bothAccessible())
        return;
    moveBothThrustLever();
    // Whatever ends the drag, a release without movement included, the other handle is solid again.
    stage()->on(Pointer::Up, this, &ThrustLever::letGoOfBoth);
}

void ThrustLever::letGoOfBoth() {
    for (ThrustLever* lever : bothLevers())
        lever->handleGraphic().setAlpha(1);
}

void ThrustLever::onMoved() {
    moveComponents();
    if (bothAccessible())
        moveBothThrustLever();
}

void ThrustLever::onReleased() {
    // A release 29 units below CLB snaps to a detent, while one at 30 or more stays where it was
    // let go.
    if (handleGraphic().y() < snapLimit) {
        snapToDetent();
        bothLevers().front()->confirmationProxy.setConfirmed(false);
        moveComponents();
    }
    if (bothAccessible()) {
        // Copied again after the snap, so that both handles end at the same height.
        moveBothThrustLever();
        letGoOfBoth();
    }
    // Sent last, so listeners find the handles and the gauge in their final positions.
    dispatch(LEVER_RELEASE_COMPLETE);
}

} // namespace a320
