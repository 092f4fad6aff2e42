/*
 * Stacks rows in slots, moves them as one sprite and keeps just those in view on the stage.
 * Pointer events feed ListMotion, while the timer's tick() lights the pressed row, glides, springs
 * back and fades the bar until the list is at rest. The bar's opacity also decides about taps,
 * which count only while it is 0. Adding rows, clearing them and resizing end in layOut(), and a
 * change of offset has to be followed by showRowsInView().
 */
#include "library/touch_list/touch_list.h"

#include "stage/stage.h"

namespace a320 {
namespace {

constexpr double tickSeconds = 0.015;
constexpr double barWidth = 4;
constexpr double barInset = 5;
/// In a list of thousands the bar would otherwise be too short to see.
constexpr double shortestBar = 12;

} // namespace

TouchList::TouchList(double width, double height)
    : content_(add("content")), scrollBar_(add<Shape>("scrollBar")),
      listTimer_(tickSeconds, Timer::Repeating, [this] { tick(); }) {
    scrollBar_.setAlpha(0);
    resize(width, height);
    on(Pointer::Down, this, &TouchList::onPress);
    on(Pointer::Move, this, &TouchList::onMove);
}

void TouchList::resize(double width, double height) {
    size_ = {width, height};
    graphics().clear().rect({{}, size_}, filled(ground_));
    for (const Slot& slot : rows_)
        if (slot.row)
            slot.row->setItemWidth(width);
    layOut();
}

void TouchList::setGroundColour(Colour colour) {
    ground_ = colour;
    resize(listWidth(), listHeight());
}

void TouchList::addListItem(std::unique_ptr<ITouchListItemRenderer> row) {
    // Sets the width before the height is read, because drawnHeight() is virtual and may depend on
    // it.
    take(*row);
    const double height = row->drawnHeight();
    append({.height = height, .row = std::move(row)});
    layOut();
}

void TouchList::addMadeItems(const std::vector<double>& heights) {
    for (const double height : heights)
        append({.height = height, .made = true});
    layOut();
}

// A slot's top is the sum of the heights before it: 40, 60 and 50 give tops of 0, 40 and 100. The
// search in showRowsInView() relies on this order.
void TouchList::append(Slot slot) {
    slot.y = contentHeight_;
    if (slot.row)
        slot.row->setY(slot.y);
    contentHeight_ += slot.height;
    rows_.push_back(std::move(slot));
}

void TouchList::take(ITouchListItemRenderer& row) {
    row.setItemWidth(listWidth());
    row.on(ListItemEvent::ITEM_PRESS, this, &TouchList::onItemPress);
    row.on(ListItemEvent::ITEM_SELECTED, this, &TouchList::onItemSelected);
}

ITouchListItemRenderer* TouchList::rowAt(std::size_t place) const {
    return place < rows_.size() ? rows_[place].row.get() : nullptr;
}

void TouchList::showRow(std::size_t place) {
    if (place >= rows_.size())
        return;
    const Slot& slot = rows_[place];
    cancelTap();
    motion_.bringIntoView(slot.y, slot.y + slot.height);
    // Takes the bar to 0 from whatever it showed, so the list accepts a tap at once.
    fadeScrollBar(-10);
    showRowsInView();
}

void TouchList::removeListItem(std::size_t position) {
    if (position < rows_.size()) {
        rows_[position].row.reset();
        // Otherwise the maker would make the row again the next time its place is in view.
        rows_[position].made = false;
    }
}

void TouchList::removeListItems() {
    listTimer_.stop();
    rows_.clear();
    firstShown_ = endShown_ = 0;
    contentHeight_ = 0;
    // Whatever the old content's place and speed, new content starts at its first row.
    cancelTap();
    motion_.restart(pointerPos().y());
    fadeScrollBar(-10);
    layOut();
}

void TouchList::layOut() {
    motion_.setHeights(listHeight(), contentHeight_);
    scrollBar_.clear().setX(listWidth() - barInset);
    if (contentHeight_ > listHeight()) {
        // With 400 of 2000 in view the length is 400 / 2000 * 400 = 80. With 400 of 20000 it would
        // be 8, so 12 is used.
        const double length = std::max(shortestBar, listHeight() / contentHeight_ * listHeight());
        scrollBar_.roundRect({0, 0, barWidth, length}, 3,
                             filled(0x505050, 0.8).outlined(0x5C5C5C, 1, 0.8));
    }
    showRowsInView();
}

void TouchList::showRowsInView() {
    content_.setY(offset());
    const double top = -offset();
    // A binary search for the first slot whose bottom lies below the view's top. With rows of 50
    // and an offset of -120 that is place 2, which spans 100 to 150.
    const auto first = static_cast<std::size_t>(
        std::ranges::partition_point(
            rows_, [top](const Slot& slot) { return slot.y + slot.height <= top; }) -
        rows_.begin());
    const double bottom = listHeight() - offset();
    std::size_t end = first;
    while (end < rows_.size() && rows_[end].y < bottom)
        ++end;

    for (std::size_t place = firstShown_; place < endShown_ && place < rows_.size(); ++place) {
        if (place >= first && place < end)
            continue;
        Slot& slot = rows_[place];
        // Out of view on a move, which the row itself may still be handling.
        if (slot.made && slot.row)
            slot.row.release()->destroyLater();
        else if (slot.row)
            content_.removeChild(*slot.row);
    }
    for (std::size_t place = first; place < end; ++place) {
        Slot& slot = rows_[place];
        // The maker has to return a row, since the result is used without a test.
        if (!slot.row && slot.made && maker_) {
            slot.row = maker_(place);
            take(*slot.row);
            slot.row->setY(slot.y);
        }
        // Children keep the order of their places. An emptied slot has no child, so the index is
        // capped at the number of children.
        if (slot.row && !slot.row->parent())
            content_.addChildAt(*slot.row, std::min(place - first, content_.children().size()));
    }
    firstShown_ = first;
    endShown_ = end;
}

void TouchList::onPress() {
    if (std::exchange(pressed_, true))
        return;
    // The finger may lift outside the list, so the release is heard on the stage.
    stage()->on(Pointer::Up, this, &TouchList::onRelease);
    motion_.press(pointerPos().y());
    listTimer_.start();
}

void TouchList::onMove() {
    if (!pressed_)
        return;
    motion_.drag(pointerPos().y());
    cancelTap();
    showRowsInView();
}

void TouchList::onRelease() {
    if (!std::exchange(pressed_, false))
        return;
    motion_.release();
    cancelTap();
}

void TouchList::onItemPress(const ListItemEvent& event) {
    cancelTap();
    armed_ = &event.renderer;
    // A press that stops a glide finds the bar still showing, and so lights no row.
    tapPending_ = barTenths_ == 0;
}

void TouchList::onItemSelected(const ListItemEvent& event) {
    armed_ = &event.renderer;
    if (barTenths_ != 0)
        return;
    cancelTap();
    dispatch(ListItemEvent(ListItemEvent::ITEM_SELECTED, event.renderer));
}

void TouchList::cancelTap() {
    tapPending_ = false;
    if (armed_)
        armed_->unselectItem();
}

void TouchList::tick() {
    // The row lights on a tick after the press, not in the press itself, so a drag that starts
    // sooner leaves it unlit.
    if (std::exchange(tapPending_, false) && armed_)
        armed_->selectItem();
    motion_.tick();
    showRowsInView();

    const bool moving = motion_.dragging() || motion_.gliding();
    fadeScrollBar(moving ? 1 : -1);
    // At the end of 2000 in a view of 400 the bar's top is 400 * 1600 / 2000 = 320, and its length
    // of 80 reaches the bottom. The cap keeps a bar of the shortest length inside the view.
    if (moving && contentHeight_ > 0)
        scrollBar_.setY(
            std::min(listHeight() * -offset() / contentHeight_, listHeight() - shortestBar));
    // After a glide the ticks go on until the bar has faded and the content is back in range.
    if (!pressed_ && barTenths_ == 0 && motion_.inRange())
        listTimer_.stop();
}

void TouchList::fadeScrollBar(int tenths) {
    barTenths_ = std::clamp(barTenths_ + tenths, 0, 10);
    scrollBar_.setAlpha(barTenths_ / 10.0);
}

} // namespace a320
