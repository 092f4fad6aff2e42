/*
 * Drags a handle between detents and tells listeners where it goes. A press that is admitted
 * stores the grip and subscribes to the stage, whose moves place the handle and send LEVER_MOVED;
 * the stage's release unsubscribes and, after a real move, sends LEVER_RELEASED. The handle's y is
 * the only record of the position, and the detent's name is looked up from it. Flap and speed
 * brake levers jump between detents during the drag, while the engine master and gear levers move
 * smoothly and snap on release.
 */
#include "controls/lever.h"

#include "controls/drawings/levers.h"
#include "stage/stage.h"

namespace a320 {
namespace {

Drawing over(std::span<const Lever::Detent> detents, void (*draw)(Clip&, double, double)) {
    // The lambda keeps only a view of the detents, so the array must outlive it. The drawing gets
    // the ends of the travel, such as 0 and 40 for the engine master.
    return [=](Clip& lever) { draw(lever, detents.front().y, detents.back().y); };
}

} // namespace

Lever::Lever(ControlContext& context, const Drawing& draw, std::span<const Detent> detents,
             const QString& restDetent)
    : PanelControl(context, draw), restDetent_(restDetent) {
    for (const Detent& detent : detents) {
        detentValues_.push_back(detent.y);
        detentLabels_.append(detent.label);
    }
    // The handle has to be known before selectDetent(), which writes its y.
    setHandleGraphic(child<Clip>("handle"));
    selectDetent(restDetent);
    setChildrenTakePointer(false);
    setCursorType(CURSOR_TYPE_HAND);
    on(Pointer::Down, this, &Lever::onMouseDown);
}

void Lever::setHandleGraphic(Clip& handle) {
    handle_ = &handle;
    handle.setChildrenTakePointer(false);
}

void Lever::leavePointerToParts() {
    setTakesPointer(false);
    setChildrenTakePointer(true);
}

void Lever::selectDetent(const QString& label) {
    if (placeHandle(label))
        dispatch(LEVER_MOVED);
}

bool Lever::placeHandle(const QString& label) {
    const auto index = detentLabels_.indexOf(label);
    if (index >= 0)
        handle_->setY(detentValues_.at(index));
    return index >= 0;
}

void Lever::returnToStart() {
    // A lever still held would go on following the pointer, so its stage listeners go first. The
    // cleared moved_ keeps the broken drag from counting as a release.
    if (heldOn_)
        heldOn_->off(this);
    moved_ = false;
    handle_->setAlpha(1);
    placeHandle(restDetent_);
}

QString Lever::getSelectedDetent() const {
    // The match is exact: a handle at 20 between detents 0 and 40 finds nothing, and value() past
    // the end gives an empty string.
    const auto found = std::ranges::find(detentValues_, handle_->y());
    return detentLabels_.value(found - detentValues_.begin());
}

void Lever::snapToDetent() {
    handle_->setY(CoreHelper::findNearestValue(handle_->y(), detentValues_));
}

void Lever::onMouseDown(const PointerEvent& event) {
    if (!admits(event))
        return;
    // Keeps the handle from jumping to the pointer. Gripped at 12 with the handle at 0, the offset
    // is 12, and a pointer at 30 then puts the handle at 18.
    gripOffset_ = fromStage(event.stagePos).y() - handle_->y();
    heldOn_ = stage();
    heldOn_->on(Pointer::Move, this, &Lever::onMouseMoveStage);
    heldOn_->on(Pointer::Up, this, &Lever::onMouseUpStage);
    handle_->setAlpha(dragAlpha_);
}

void Lever::onMouseMoveStage(const PointerEvent& event) {
    // std::clamp needs the first detent to be no greater than the last, hence the order from top
    // to bottom.
    double y = std::clamp(fromStage(event.stagePos).y() - gripOffset_, detentValues_.front(),
                          detentValues_.back());
    if (dragInDetents_)
        y = CoreHelper::findNearestValue(y, detentValues_);
    // Without this, a drag within one detent would repeat LEVER_MOVED, and a still press would
    // count as a move.
    if (qFuzzyIsNull(y - handle_->y()))
        return;
    handle_->setY(y);
    moved_ = true;
    dispatch(LEVER_MOVED);
}

void Lever::onMouseUpStage(const PointerEvent& event) {
    handle_->setAlpha(1);
    // The panel may have left the stage since the press, so the event has to name it.
    event.currentTargetAs<Stage>()->off(this);
    // moved_ is cleared before listeners run. A drag that returns to its start still counts as a
    // move.
    if (std::exchange(moved_, false))
        dispatch(LEVER_RELEASED);
}

EngineMasterSwitch::EngineMasterSwitch(ControlContext& context)
    : Lever(context, over(detents, drawEngineMasterSwitch), detents, ON),
      ConfirmedByProxy(handleGraphic(), engineMasterTooltip) {
    leavePointerToParts();
    raiseWhenHovered();
    on(LEVER_RELEASED, this, &EngineMasterSwitch::onReleased);
}

void EngineMasterSwitch::returnToStart() {
    Lever::returnToStart();
    confirmationReset();
}

void EngineMasterSwitch::setEngineNumber(int number) {
    handleGraphic().child<TextField>("engineNumber").setText("ENG\n" + QString::number(number));
}

// One that the step does not expect answers with the marker, confirmed or not.
void EngineMasterSwitch::onMouseDown(const PointerEvent& event) {
    // An expected switch that is not yet confirmed ignores the press without a marker.
    if (!accessible() || confirmed())
        Lever::onMouseDown(event);
}

void EngineMasterSwitch::setAccessible(bool accessible) {
    Lever::setAccessible(accessible);
    if (!accessible)
        setConfirmationResult(ConfirmationTooltip::STATUS_NEGATIVE);
}

void EngineMasterSwitch::onReleased() {
    // Settles first, so that listeners read a detent: a handle let go at 25 goes to 40, which is
    // OFF.
    snapToDetent();
    dispatch(LEVER_RELEASE_COMPLETE);
}

FlapLever::FlapLever(ControlContext& context)
    : Lever(context, over(detents, drawFlapLever), detents, FLAP_0) {
    dragInDetents_ = true;
    setDragAlpha(seeThroughAlpha);
}

SpeedBrakeLever::SpeedBrakeLever(ControlContext& context)
    : Lever(context, over(detents, drawSpeedBrakeLever), detents, RET) {
    dragInDetents_ = true;
    setDragAlpha(seeThroughAlpha);
}

GearLever::GearLever(ControlContext& context)
    : Lever(context, over(detents, drawGearLever), detents, GEAR_UP), rod_(child("lever_rod")),
      rodStart_(rod_.y()) {
    leavePointerToParts();
    setDragAlpha(seeThroughAlpha);
    on(LEVER_RELEASED, this, &GearLever::onReleased);
    GearLever::onShow();
    moveRod();
}

void GearLever::onShow() {
    // Only this listener comes and goes with the panel; the one for the release stays.
    on(LEVER_MOVED, this, &GearLever::moveRod);
}

void GearLever::onClose() {
    off(LEVER_MOVED, this);
}

void GearLever::setPosition(const QString& position) {
    Lever::setPosition(position);
    // The rod is placed here too, because its LEVER_MOVED listener is gone after onClose().
    moveRod();
}

void GearLever::returnToStart() {
    Lever::returnToStart();
    moveRod();
}

void GearLever::moveRod() {
    // The rod travels half as far as the handle: 2.525 from its start at GEAR_UP (15.05) and 38.5
    // at GEAR_DOWN (87).
    rod_.setY(rodStart_ + (handleGraphic().y() - 10) * 0.5);
}

void GearLever::onReleased() {
    snapToDetent();
    // Snapping sends no LEVER_MOVED, so the rod has to be moved by hand.
    moveRod();
    dispatch(GEARLEVER_RELEASED);
}

} // namespace a320
