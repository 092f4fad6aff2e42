#pragma once

#include "library/touch_list/item_renderer.h"
#include "library/touch_list/list_motion.h"
#include "platform/timer.h"

namespace a320 {

/// A vertical list for the finger. It sends ListItemEvent::ITEM_SELECTED for a tap on a row while
/// it is at rest.
///
/// Only the rows in view are on the stage, so scrolling costs the same however many there are.
/// The list does not clip the two at its ends: its owner masks it.
class TouchList : public Sprite {
public:
    TouchList(double width, double height);

    double listWidth() const { return size_.width(); }
    double listHeight() const { return size_.height(); }
    double contentHeight() const { return contentHeight_; }
    double offset() const { return motion_.offset(); }

    /// Makes the row at a place of the list, each time it comes into view.
    using RowMaker = std::function<std::unique_ptr<ITouchListItemRenderer>(std::size_t place)>;

    void addListItem(std::unique_ptr<ITouchListItemRenderer> row);
    /// Rows of these heights, made by the maker only while they are in view and dropped when
    /// they leave it, so that a list of any length costs what the view holds. Their places
    /// follow those of the rows already added.
    void addMadeItems(const std::vector<double>& heights);
    void setRowMaker(RowMaker maker) { maker_ = std::move(maker); }
    /// The row at that place, when it exists now.
    ITouchListItemRenderer* rowAt(std::size_t place) const;
    /// Stops the content and moves it as little as it takes to show the whole row at that place.
    void showRow(std::size_t place);
    /// Leaves a gap: the rows below keep their places.
    void removeListItem(std::size_t position);
    /// Also stops any glide: the rows added next show from the top, and take taps at once.
    void removeListItems();
    /// Call before adding the rows of a new filter.
    void filterList() { listTimer_.start(); }
    void resize(double width, double height);
    /// What shows behind the rows, and where a pull stretches the content. White at first.
    void setGroundColour(Colour colour);

private:
    void onPress();
    void onMove();
    void onRelease();
    void onItemPress(const ListItemEvent& event);
    void onItemSelected(const ListItemEvent& event);
    void cancelTap();
    void tick();
    void fadeScrollBar(int tenths);
    void layOut();
    void showRowsInView();

    QSizeF size_;
    Colour ground_ = 0xFFFFFF;
    double contentHeight_ = 0;
    Sprite& content_;
    Shape& scrollBar_;
    /// The bar's opacity. The list is at rest, and takes taps, only while it is 0.
    int barTenths_ = 0;
    struct Slot {
        double y = 0;
        double height = 0;
        /// Made by the maker, and dropped out of view.
        bool made = false;
        std::unique_ptr<ITouchListItemRenderer> row;
    };

    void take(ITouchListItemRenderer& row);
    void append(Slot slot);

    /// From top to bottom.
    std::vector<Slot> rows_;
    RowMaker maker_;
    /// The places of the rows on the stage now.
    std::size_t firstShown_ = 0;
    std::size_t endShown_ = 0;
    ListMotion motion_;
    bool pressed_ = false;
    QPointer<ITouchListItemRenderer> armed_;
    bool tapPending_ = false;
    Timer listTimer_;
};

} // namespace a320
