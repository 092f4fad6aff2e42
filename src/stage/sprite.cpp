/*
 * Keeps an ordered list of children and hands stage, scene and rendering calls down to them. The
 * list order is the paint order, and the children's z values follow it. Being listed and being
 * owned are separate: children_ holds what is shown here, while the QObject children are what this
 * sprite deletes. Additions and removals on a stage are announced to the child's subtree, whose
 * listeners may change the tree meanwhile.
 */
#include "stage/sprite.h"

#include "stage/scene_item.h"
#include "stage/stage.h"

#include <QPainter>
#include <algorithm>

namespace a320 {
namespace {

void collectListening(DisplayObject& object, EventType type,
                      std::vector<QPointer<DisplayObject>>& listening) {
    if (object.hasListener(type))
        listening.emplace_back(&object);
    if (const auto* sprite = dynamic_cast<Sprite*>(&object))
        for (DisplayObject* child : sprite->children())
            collectListening(*child, type, listening);
}

// Collects first and dispatches after, because a listener may move or delete objects that are
// still to be told. Deleted ones turn null in their QPointer, and those no longer on a stage are
// skipped.
void announce(DisplayObject& root, EventType type) {
    std::vector<QPointer<DisplayObject>> listening;
    collectListening(root, type, listening);
    for (const auto& object : listening)
        if (object && object->stage())
            object->dispatch(type);
}

} // namespace

Sprite::~Sprite() {
    // Leaving the scene as one subtree is far cheaper than item by item.
    if (parent())
        parent()->detach(*this);
    releaseChildren();
}

// Detaching comes first, so that children owned elsewhere are let go and not deleted. What remains
// are the QObject children, which may include objects that now lie in another sprite.
void Sprite::releaseChildren() {
    while (!children_.empty())
        detach(*children_.back());
    while (!QObject::children().isEmpty())
        delete QObject::children().last();
}

Shape& Sprite::graphics() {
    // Made anew if the shape was deleted or moved to another parent. addShape() puts it on top, so
    // it then has to be moved to the bottom.
    if (!graphics_ || graphics_->parent() != this) {
        graphics_ = &addShape();
        addChildAt(*graphics_, 0);
    }
    return *graphics_;
}

TextField& Sprite::addText(QPointF pos, const QString& text, const TextFormat& format) {
    return addField(pos, {}, format, text);
}

TextField& Sprite::addField(QPointF pos, const QString& name, const TextFormat& format,
                            const QString& text) {
    return addAt<TextField>(pos, name, format, text);
}

// For a child already here, the index counts in the list without it: with A, B, C, moving A to 2
// leaves B, C and appends A. An index past the end appends too.
void Sprite::addChildAt(DisplayObject& child, std::size_t index) {
    if (child.contains(*this))
        throw Error("Sprite: addChild: '" + child.name() + "' would contain itself");
    if (child.parent_ == this) {
        std::erase(children_, &child);
    } else {
        child.removeFromParent();
        child.parent_ = this;
        child.setStage(stage());
    }
    if (index >= children_.size()) {
        // Appending needs only a higher z than the last one given. Gaps left by removed children
        // do no harm.
        children_.push_back(&child);
        child.setZ(++topZ_);
    } else {
        children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), &child);
        restack();
    }
    child.enterScene();
    sceneChanged();
    if (stage())
        announce(child, Staging::Added);
}

void Sprite::removeChild(DisplayObject& child) {
    // The removal is announced while the child still has its parent and stage. A listener may
    // delete or move it, so both are checked again before detaching.
    const QPointer guard(&child);
    if (child.parent_ == this && stage())
        announce(child, Staging::Removed);
    if (guard && child.parent_ == this) {
        detach(child);
        child.setOnFrame(true);
    }
}

void Sprite::detach(DisplayObject& child) {
    const auto place = std::find(children_.rbegin(), children_.rend(), &child);
    // The search runs from the back, where releaseChildren() takes its children, and base() of the
    // next reverse iterator points at the same element. The child must be in the list.
    children_.erase(std::next(place).base());
    child.parent_ = nullptr;
    child.leaveScene();
    if (child.stage_)
        child.setStage(nullptr);
    sceneChanged();
}

void Sprite::swapChildren(DisplayObject& first, DisplayObject& second) {
    if (first.parent_ != this || second.parent_ != this)
        throw Error("Sprite: swapChildren: not both are children of '" + name() + "'");
    std::iter_swap(std::ranges::find(children_, &first), std::ranges::find(children_, &second));
    restack();
    sceneChanged();
}

void Sprite::restack() {
    topZ_ = 0;
    for (DisplayObject* child : children_)
        child->setZ(++topZ_);
}

void Sprite::destroyChildren() {
    // The loop ends only if destroyLater() takes the child off the list at once.
    while (!children_.empty())
        children_.back()->destroyLater();
}

DisplayObject* Sprite::childNamed(const QString& name) const {
    const auto found = std::ranges::find(children_, name, &DisplayObject::name);
    return found == children_.end() || name.isEmpty() ? nullptr : *found;
}

DisplayObject* Sprite::descendantNamed(const QString& name) const {
    if (name.isEmpty())
        return nullptr;
    return nearest([&](const DisplayObject& object) { return object.name() == name; });
}

DisplayObject* Sprite::nearest(const std::function<bool(const DisplayObject&)>& test) const {
    std::vector<DisplayObject*> queue = children_;
    // An index, not an iterator, because the queue grows and may reallocate while it is walked.
    // Children are appended behind everything already waiting, which gives the order level by
    // level.
    for (std::size_t next = 0; next < queue.size(); ++next) {
        if (test(*queue[next]))
            return queue[next];
        if (const auto* sprite = dynamic_cast<const Sprite*>(queue[next]))
            queue.insert(queue.end(), sprite->children_.begin(), sprite->children_.end());
    }
    return nullptr;
}

void Sprite::setMask(const QPainterPath& mask) {
    mask_ = mask;
    if (item_)
        configure(*item_);
    sceneChanged();
}

void Sprite::setMask(const QRectF& mask) {
    QPainterPath path;
    path.addRect(mask);
    setMask(path);
}

void Sprite::setChildrenTakePointer(bool take) {
    if (std::exchange(childrenTakePointer_, take) != take)
        sceneChanged();
}

void Sprite::setButtonMode(bool buttonMode) {
    if (std::exchange(buttonMode_, buttonMode) != buttonMode)
        sceneChanged();
}

void Sprite::startDrag(std::optional<QRectF> limits) {
    if (stage())
        stage()->pointer().startDrag(*this, limits);
}

void Sprite::stopDrag() {
    if (stage())
        stage()->pointer().stopDrag(*this);
}

QRectF Sprite::localBounds() const {
    QRectF onFrame;
    for (const DisplayObject* child : children_)
        if (child->onFrame_)
            onFrame |= child->bounds();
    // A clip on a blank frame still has a place: that of everything it can show.
    QRectF united = onFrame;
    if (onFrame.isEmpty())
        for (const DisplayObject* child : children_)
            if (!child->onFrame_)
                united |= child->bounds();
    return mask_.isEmpty() ? united : united & mask_.boundingRect();
}

void Sprite::setStage(Stage* stage) {
    // A subtree shares one stage, so an equal pointer here means that the descendants need no
    // visit.
    if (stage_ == stage)
        return;
    stage_ = stage;
    for (DisplayObject* child : children_)
        child->setStage(stage);
}

void Sprite::enterScene() {
    if (!shown())
        return;
    DisplayObject::enterScene();
    for (DisplayObject* child : children_)
        child->enterScene();
}

void Sprite::configure(SceneItem& item) const {
    item.setMask(mask_);
    // The toolkit repaints the whole of every child, masked or not, when an item without contents
    // moves. One with contents keeps the repaint within its mask.
    item.setFlag(QGraphicsItem::ItemHasNoContents, mask_.isEmpty());
}

void Sprite::repaintSubtree() {
    for (DisplayObject* child : children_)
        child->repaintSubtree();
}

void Sprite::renderContent(QPainter& painter) const {
    // Intersecting keeps the mask of an outer sprite in force.
    if (!mask_.isEmpty())
        painter.setClipPath(mask_, Qt::IntersectClip);
    for (const DisplayObject* child : children_)
        child->render(painter);
}

} // namespace a320
