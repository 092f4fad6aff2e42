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
    for (const auto& row : rows_)
        row->setItemWidth(width);
    layOut();
}

void TouchList::setGroundColour(Colour colour) {
    ground_ = colour;
    resize(listWidth(), listHeight());
}

void TouchList::addListItem(std::unique_ptr<ITouchListItemRenderer> row) {
    row->setY(contentHeight_);
    row->setItemWidth(listWidth());
    row->on(ListItemEvent::ITEM_PRESS, this, &TouchList::onItemPress);
    row->on(ListItemEvent::ITEM_SELECTED, this, &TouchList::onItemSelected);
    contentHeight_ += row->drawnHeight();
    rows_.push_back(std::move(row));
    layOut();
}

void TouchList::removeListItem(std::size_t position) {
    if (position < rows_.size())
        rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(position));
}

void TouchList::removeListItems() {
    listTimer_.stop();
    rows_.clear();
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
        const double length = std::max(shortestBar, listHeight() / contentHeight_ * listHeight());
        scrollBar_.roundRect({0, 0, barWidth, length}, 3,
                             filled(0x505050, 0.8).outlined(0x5C5C5C, 1, 0.8));
    }
    showRowsInView();
}

void TouchList::showRowsInView() {
    content_.setY(offset());
    const auto above = [this](const auto& row) {
        return row->y() + row->drawnHeight() <= -offset();
    };
    const auto below = [this](const auto& row) { return row->y() >= listHeight() - offset(); };

    for (DisplayObject* child : std::vector(content_.children())) {
        const auto* row = static_cast<ITouchListItemRenderer*>(child);
        if (above(row) || below(row))
            content_.removeChild(*child);
    }
    std::size_t place = 0;
    for (auto row = std::ranges::partition_point(rows_, above); row != rows_.end() && !below(*row);
         ++row, ++place) {
        if (!(*row)->parent())
            content_.addChildAt(**row, place);
    }
}

void TouchList::onPress() {
    if (std::exchange(pressed_, true))
        return;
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
    if (std::exchange(tapPending_, false) && armed_)
        armed_->selectItem();
    motion_.tick();
    showRowsInView();

    const bool moving = motion_.dragging() || motion_.gliding();
    fadeScrollBar(moving ? 1 : -1);
    if (moving && contentHeight_ > 0)
        scrollBar_.setY(
            std::min(listHeight() * -offset() / contentHeight_, listHeight() - shortestBar));
    if (!pressed_ && barTenths_ == 0 && motion_.inRange())
        listTimer_.stop();
}

void TouchList::fadeScrollBar(int tenths) {
    barTenths_ = std::clamp(barTenths_ + tenths, 0, 10);
    scrollBar_.setAlpha(barTenths_ / 10.0);
}

} // namespace a320
