#pragma once

#include "platform/log.h"
#include "stage/display_object.h"
#include "stage/shape.h"
#include "stage/text_field.h"

#include <QPainterPath>

namespace a320 {

/// A display object that holds others, bottom first.
class Sprite : public DisplayObject {
public:
    ~Sprite() override;

    /// Makes a new topmost child that this sprite owns, also if it is later moved elsewhere.
    template <typename T = Sprite, typename... Args>
    T& add(const QString& name = {}, Args&&... args) {
        return adopt(name, std::make_unique<T>(std::forward<Args>(args)...));
    }

    /// The same, at a position.
    template <typename T = Sprite, typename... Args>
    T& addAt(QPointF pos, const QString& name = {}, Args&&... args) {
        auto child = std::make_unique<T>(std::forward<Args>(args)...);
        child->setPos(pos);
        return adopt(name, std::move(child));
    }

    /// A new unnamed shape on top of the children so far.
    Shape& addShape() { return add<Shape>(); }
    /// The sprite's own drawing: one shape below all other children.
    Shape& graphics();
    /// A fixed text, anchored at `pos` as its format says.
    TextField& addText(QPointF pos, const QString& text, const TextFormat& format);
    /// A text that the code reaches by its instance name.
    TextField& addField(QPointF pos, const QString& name, const TextFormat& format,
                        const QString& text = {});

    /// Puts an object on top without owning it, taking it from its former parent. For one that is
    /// a child already, this raises it and announces Staging::Added again.
    void addChild(DisplayObject& child) { addChildAt(child, children_.size()); }
    void addChildAt(DisplayObject& child, std::size_t index);
    void removeChild(DisplayObject& child);
    void swapChildren(DisplayObject& first, DisplayObject& second);
    /// DisplayObject::destroyLater for every child.
    void destroyChildren();

    const std::vector<DisplayObject*>& children() const { return children_; }

    /// The first direct child of that name, if it is of that kind.
    template <typename T = DisplayObject>
    T* findChild(const QString& name) const {
        return dynamic_cast<T*>(childNamed(name));
    }

    /// The nearest descendant of that name, if it is of that kind.
    template <typename T = DisplayObject>
    T* findDescendant(const QString& name) const {
        return dynamic_cast<T*>(descendantNamed(name));
    }

    /// A direct child that has to be there.
    template <typename T = DisplayObject>
    T& child(const QString& name) const {
        if (T* found = findChild<T>(name))
            return *found;
        throw Error("Sprite: child: '" + this->name() + "' has no such child as '" + name + "'");
    }

    /// The first descendant, level by level, that passes the test.
    DisplayObject* nearest(const std::function<bool(const DisplayObject&)>& test) const;

    /// Shows the children only inside this area of the sprite's own coordinates. To move content
    /// behind a fixed window, mask the parent of what moves.
    void setMask(const QPainterPath& mask);
    void setMask(const QRectF& mask);
    const QPainterPath& mask() const { return mask_; }

    /// While false, a pointer event on any descendant has this sprite as its target.
    bool childrenTakePointer() const { return childrenTakePointer_; }
    void setChildrenTakePointer(bool take);

    /// Shows the hand pointer over the sprite.
    bool buttonMode() const { return buttonMode_; }
    void setButtonMode(bool buttonMode);

    /// Follows the pointer until stopDrag(), with its position kept inside `limits`.
    void startDrag(std::optional<QRectF> limits = std::nullopt);
    void stopDrag();

    /// Leaves out what the mask hides.
    QRectF localBounds() const override;
    bool covers(QPointF) const override { return false; }
    bool isPointerTarget() const override { return true; }

protected:
    /// Parts from all children and deletes those it owns.
    void releaseChildren();

private:
    friend class DisplayObject;
    friend class Stage;

    template <typename T>
    T& adopt(const QString& name, std::unique_ptr<T> child) {
        T& adopted = *child.release();
        adopted.QObject::setParent(this);
        adopted.DisplayObject::setName(name);
        addChild(adopted);
        return adopted;
    }

    DisplayObject* childNamed(const QString& name) const;
    DisplayObject* descendantNamed(const QString& name) const;
    void detach(DisplayObject& child);
    void restack();
    void setStage(Stage* stage) override;
    void enterScene() override;
    void configure(SceneItem& item) const override;
    void repaintSubtree() override;
    void renderContent(QPainter& painter) const override;

    std::vector<DisplayObject*> children_;
    QPointer<Shape> graphics_;
    QPainterPath mask_;
    double topZ_ = 0;
    bool childrenTakePointer_ = true;
    bool buttonMode_ = false;
};

} // namespace a320
