#pragma once

#include "stage/event_dispatcher.h"
#include "stage/paint.h"

#include <QRectF>
#include <QTransform>
#include <optional>

class QGraphicsItem;
class QPainter;

namespace a320 {

class SceneItem;
class Sprite;
class Stage;

struct PaintContext {
    /// The part worth painting, in the object's own coordinates.
    QRectF exposed;
    std::optional<Colour> tint;
};

/// Anything on the stage. All lengths are stage units and all angles clockwise degrees.
///
/// Setters ignore a value that is not finite. The tree of display objects is not the tree of
/// ownership: see Sprite::add and Sprite::addChild.
class DisplayObject : public EventDispatcher {
public:
    DisplayObject();
    ~DisplayObject() override;

    const QString& name() const { return name_; }
    void setName(const QString& name) { name_ = name; }

    Sprite* parent() const { return parent_; }
    /// The stage, while the object is on it.
    Stage* stage() const { return stage_; }
    /// True for the object itself and for its descendants.
    bool contains(const DisplayObject& other) const;
    void removeFromParent();
    /// For an object made by Sprite::add: leaves the tree now and is deleted in the next frame,
    /// so it is safe inside the object's own handlers.
    void destroyLater();

    double x() const { return pos_.x(); }
    double y() const { return pos_.y(); }
    QPointF pos() const { return pos_; }
    void setX(double x) { setPos({x, y()}); }
    void setY(double y) { setPos({x(), y}); }
    void setPos(double x, double y) { setPos({x, y}); }
    void setPos(QPointF pos);

    /// Kept within -180..180.
    double rotation() const { return rotation_; }
    void setRotation(double degrees);

    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScaleX(double scale) { setScale(scale, scaleY_); }
    void setScaleY(double scale) { setScale(scaleX_, scale); }
    void setScale(double scale) { setScale(scale, scale); }
    void setScale(double scaleX, double scaleY);

    /// An object at alpha 0 still takes pointer events.
    double alpha() const { return alpha_; }
    void setAlpha(double alpha);

    bool visible() const { return visible_; }
    void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    /// Visible, and part of the frame that its parent clip shows.
    bool drawn() const { return visible_ && onFrame_; }
    /// On the stage, and drawn with all of its ancestors.
    bool shown() const;

    /// Recolours the whole subtree and keeps its transparency. An ancestor's tint comes first.
    void setTint(std::optional<Colour> tint);
    std::optional<Colour> tintInForce() const;

    /// While false the pointer passes through what the object itself draws.
    bool takesPointer() const { return takesPointer_; }
    void setTakesPointer(bool takes);

    /// In the object's own coordinates. Hidden children count.
    virtual QRectF localBounds() const { return contentBounds(); }
    /// In the parent's coordinates.
    QRectF bounds() const { return transform().mapRect(localBounds()); }
    /// On the stage, or in the coordinates of the tree's root while off it.
    QRectF stageBounds() const { return stageTransform().mapRect(localBounds()); }
    double width() const { return bounds().width(); }
    double height() const { return bounds().height(); }

    QTransform transform() const;
    QTransform stageTransform() const;
    QPointF toStage(QPointF local) const { return stageTransform().map(local); }
    QPointF fromStage(QPointF point) const { return stageTransform().inverted().map(point); }
    /// Where the pointer is now, in the object's own coordinates.
    QPointF pointerPos() const;

    /// Paints the object and its descendants, on the stage or off it, in its parent's coordinates.
    void render(QPainter& painter) const;

    /// The text that a field shows; nothing for any other object.
    virtual std::optional<QString> shownText() const { return std::nullopt; }

    /// Whether the object's own drawing lies under that point of its coordinates.
    virtual bool covers(QPointF local) const { return contentBounds().contains(local); }
    /// Most drawn objects leave their pointer events to their parent.
    virtual bool isPointerTarget() const { return false; }

protected:
    /// What a drawing object supplies.
    virtual QRectF contentBounds() const { return {}; }
    virtual void paint(QPainter&, const PaintContext&) const {}
    /// Where it may paint, if that is more than contentBounds().
    virtual QRectF paintBounds() const { return contentBounds(); }

    /// Call before the bounds change.
    void prepareBoundsChange();
    void repaint();
    /// Something may have moved under a resting pointer.
    void sceneChanged();

    /// Made on first use: most objects belong to frames and copies that are never on show.
    QGraphicsItem& item();
    EventDispatcher* eventParent() const override;

private:
    friend class Clip;
    friend class SceneItem;
    friend class Sprite;
    friend class Stage;

    virtual void setStage(Stage* stage) { stage_ = stage; }
    virtual void repaintSubtree() { repaint(); }
    virtual void renderContent(QPainter& painter) const;
    /// Gives the object and what it draws their places in the scene, if it has come into view.
    virtual void enterScene();
    virtual void configure(SceneItem&) const {}
    void leaveScene();
    void setZ(double z);
    void setOnFrame(bool onFrame);
    void applyVisibility();
    void applyTransform();

    std::unique_ptr<SceneItem> item_;
    QString name_;
    Sprite* parent_ = nullptr;
    Stage* stage_ = nullptr;
    QPointF pos_;
    double rotation_ = 0;
    double scaleX_ = 1;
    double scaleY_ = 1;
    double alpha_ = 1;
    double z_ = 0;
    std::optional<Colour> tint_;
    bool visible_ = true;
    bool onFrame_ = true;
    bool takesPointer_ = true;
    /// Whether the item hangs from the parent's item.
    bool linked_ = false;
};

} // namespace a320
