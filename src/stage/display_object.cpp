/*
 * Keeps the position, transform, opacity and visibility of an object in its own fields and mirrors
 * them to a scene item once there is one. Setters work without an item, and item() copies the
 * stored state when it is first asked for. An object is linked into the scene when it is first
 * shown, through enterScene. Changes that may matter to a resting pointer are passed to the stage
 * by sceneChanged.
 */
#include "stage/display_object.h"

#include "platform/clock.h"
#include "stage/scene_item.h"
#include "stage/stage.h"

#include <QGraphicsScene>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace a320 {
namespace {

// Far beyond anything visible, and well within the integers that the painter rounds to.
constexpr double farthest = 1e6;
constexpr double largestScale = 1e3;

// Infinities and NaN keep the current value; finite ones are clamped. With a limit of 1000, 5000
// becomes 1000.
double accept(double value, double current, double limit) {
    return std::isfinite(value) ? std::clamp(value, -limit, limit) : current;
}

} // namespace

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() {
    if (parent_)
        parent_->detach(*this);
}

bool DisplayObject::contains(const DisplayObject& other) const {
    return &other == this || (other.parent_ && contains(*other.parent_));
}

void DisplayObject::removeFromParent() {
    if (parent_)
        parent_->removeChild(*this);
}

void DisplayObject::destroyLater() {
    removeFromParent();
    Clock::instance().after(0, *this, [this] { delete this; });
}

void DisplayObject::setPos(QPointF pos) {
    // Each coordinate is judged alone: a NaN x keeps the old x while a good y still moves the
    // object.
    const QPointF accepted(accept(pos.x(), x(), farthest), accept(pos.y(), y(), farthest));
    if (accepted.x() == x() && accepted.y() == y())
        return;
    pos_ = accepted;
    if (item_)
        item_->setPos(pos_);
    sceneChanged();
}

void DisplayObject::setRotation(double degrees) {
    if (!std::isfinite(degrees))
        return;
    // The remainder lies between -360 and 360, and one more turn brings it within half a circle:
    // 270 becomes -90, and 540 becomes 180.
    degrees = std::fmod(degrees, 360);
    if (std::abs(degrees) > 180)
        degrees -= std::copysign(360, degrees);
    if (std::exchange(rotation_, degrees) != degrees)
        applyTransform();
}

void DisplayObject::setScale(double scaleX, double scaleY) {
    scaleX = accept(scaleX, scaleX_, largestScale);
    scaleY = accept(scaleY, scaleY_, largestScale);
    if (scaleX == scaleX_ && scaleY == scaleY_)
        return;
    scaleX_ = scaleX;
    scaleY_ = scaleY;
    applyTransform();
}

void DisplayObject::applyTransform() {
    // Qt applies the last call first, so points are scaled and then rotated. The position is left
    // out because the item holds it separately.
    if (item_)
        item_->setTransform(QTransform().rotate(rotation_).scale(scaleX_, scaleY_));
    sceneChanged();
}

void DisplayObject::setAlpha(double alpha) {
    // Clamping to -1..1 and then raising to 0 gives the range 0..1, so -0.5 becomes 0 and 2
    // becomes 1.
    alpha_ = std::max(0.0, accept(alpha, alpha_, 1));
    if (item_)
        item_->setOpacity(alpha_);
}

void DisplayObject::setVisible(bool visible) {
    if (std::exchange(visible_, visible) != visible)
        applyVisibility();
}

void DisplayObject::setOnFrame(bool onFrame) {
    if (std::exchange(onFrame_, onFrame) != onFrame)
        applyVisibility();
}

void DisplayObject::applyVisibility() {
    if (item_)
        item_->setVisible(drawn());
    // An object that was hidden until now may have no place in the scene yet.
    enterScene();
    // The parent reports the change, because sceneChanged on an object just hidden would do
    // nothing.
    if (parent_)
        parent_->sceneChanged();
}

bool DisplayObject::shown() const {
    return stage_ && drawn() && (!parent_ || parent_->shown());
}

void DisplayObject::setTint(std::optional<Colour> tint) {
    if (std::exchange(tint_, tint) != tint)
        repaintSubtree();
}

std::optional<Colour> DisplayObject::tintInForce() const {
    std::optional<Colour> tint;
    // The walk goes on to the root, so the outermost tint wins: red here under a blue grandparent
    // gives blue.
    for (const DisplayObject* object = this; object; object = object->parent_)
        if (object->tint_)
            tint = object->tint_;
    return tint;
}

void DisplayObject::setTakesPointer(bool takes) {
    if (std::exchange(takesPointer_, takes) != takes)
        sceneChanged();
}

QTransform DisplayObject::transform() const {
    return QTransform::fromTranslate(x(), y()).rotate(rotation_).scale(scaleX_, scaleY_);
}

QTransform DisplayObject::stageTransform() const {
    // Qt applies the left factor first, so a point goes to the parent's coordinates and then on up
    // to the root.
    return parent_ ? transform() * parent_->stageTransform() : transform();
}

QPointF DisplayObject::pointerPos() const {
    return stage_ ? fromStage(stage_->pointer().pos()) : QPointF();
}

void DisplayObject::render(QPainter& painter) const {
    if (!drawn() || alpha_ == 0)
        return;
    painter.save();
    painter.setTransform(transform(), true);
    // Opacity multiplies down the tree: 0.5 inside 0.5 paints at 0.25.
    painter.setOpacity(painter.opacity() * alpha_);
    renderContent(painter);
    painter.restore();
}

void DisplayObject::renderContent(QPainter& painter) const {
    paint(painter, {paintBounds(), tintInForce()});
}

void DisplayObject::prepareBoundsChange() {
    // Qt needs this call before the bounding rectangle changes, or its index of the scene goes
    // stale.
    if (item_)
        item_->prepareGeometryChange();
    sceneChanged();
}

void DisplayObject::repaint() {
    if (item_)
        item_->update();
}

void DisplayObject::sceneChanged() {
    if (stage_ && item_ && item_->isVisible())
        stage_->pointer().sceneChanged();
}

QGraphicsItem& DisplayObject::item() {
    if (item_)
        return *item_;
    // item_ is set before the state is copied, as applyTransform skips an object without an item.
    item_ = std::make_unique<SceneItem>(*this);
    item_->setPos(pos_);
    item_->setZValue(z_);
    item_->setOpacity(alpha_);
    item_->setVisible(drawn());
    if (rotation_ != 0 || scaleX_ != 1 || scaleY_ != 1)
        applyTransform();
    configure(*item_);
    return *item_;
}

void DisplayObject::enterScene() {
    if (linked_ || !shown())
        return;
    linked_ = true;
    // Asking for the parent's item makes it if needed.
    item().setParentItem(&parent_->item());
}

void DisplayObject::leaveScene() {
    if (!std::exchange(linked_, false))
        return;
    // A linked object has an item, since enterScene made it. removeItem hands ownership back to
    // the caller, so item_ keeps it for the next entry.
    if (QGraphicsScene* scene = item_->scene())
        scene->removeItem(item_.get());
    else
        item_->setParentItem(nullptr);
}

void DisplayObject::setZ(double z) {
    z_ = z;
    if (item_)
        item_->setZValue(z);
}

EventDispatcher* DisplayObject::eventParent() const {
    return parent_;
}

} // namespace a320
