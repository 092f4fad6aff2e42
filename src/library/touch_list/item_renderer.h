#pragma once

#include "stage/sprite.h"

namespace a320 {

/// A row of a TouchList. A press sends ITEM_PRESS; the release over a lit row ITEM_SELECTED.
///
/// A row is not drawn before it first comes onto the stage, so a long list is cheap to fill.
class ITouchListItemRenderer : public Sprite {
public:
    int index() const { return index_; }
    void setIndex(int index) { index_ = index; }
    double itemWidth() const { return itemSize_.width(); }
    void setItemWidth(double width);
    double itemHeight() const { return itemSize_.height(); }
    void setItemHeight(double height);
    /// The room it takes in the list.
    virtual double drawnHeight() const { return itemHeight(); }

    void selectItem() { setLit(true); }
    void unselectItem() { setLit(false); }
    bool lit() const { return lit_; }

protected:
    ITouchListItemRenderer();

    /// Makes the row's parts, once.
    virtual void createParts() = 0;
    /// Brings them up to date.
    virtual void updateParts() = 0;
    void redraw();

private:
    void onStaged();
    void onPress(const Event& event);
    void onRelease();
    void setLit(bool lit);

    int index_ = 0;
    QSizeF itemSize_{0, 0};
    bool lit_ = false;
    bool hasParts_ = false;
};

class ListItemEvent : public Event {
public:
    static constexpr EventType ITEM_SELECTED = "itemSelected";
    static constexpr EventType ITEM_PRESS = "itemPressed";

    ListItemEvent(EventType type, ITouchListItemRenderer& renderer)
        : Event(type), renderer(renderer) {}

    ITouchListItemRenderer& renderer;
};

} // namespace a320
