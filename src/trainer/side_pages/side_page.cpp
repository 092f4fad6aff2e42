/*
 * Moves a page between a closed and an open place, by its arrow, its tab or a finger. setUp must
 * come before the rest, since it stores the slide and finds the arrow and tab that the other
 * methods use. Both toggle and the release of a swipe end in slideTo, the one place where open_
 * changes.
 */
#include "trainer/side_pages/side_page.h"

#include "core/core_helper.h"
#include "platform/http_client.h"
#include "stage/stage.h"
#include "stage/tweens.h"

namespace a320 {
namespace {

constexpr double slideSeconds = 0.7;
/// A finger that has moved further has swiped, not tapped.
constexpr double tapReach = 8;

} // namespace

SidePage::SidePage(const Runtime& runtime)
    : ios_(runtime.manufacturer().contains("ios", Qt::CaseInsensitive)), main_(add("main")) {
    hide();
}

void SidePage::loadXml(HttpClient& http, const QString& address) {
    http.get(address, *this, [this](const HttpResponse& response) {
        if (response.ok())
            runHandler([&] { showXML(response.body); });
        else
            CoreHelper::debugTrace(response.error);
    });
}

void SidePage::setUp(const QString& colour, Slide slide) {
    slide_ = std::move(slide);
    if (slide_.axis == Qt::Horizontal)
        setX(slide_.closed);
    else
        setY(slide_.closed);

    arrow_ = &child<Sprite>(colour + "_ArrowBtn");
    arrow_->setRotation(slide_.arrowClosed);
    arrow_->setButtonMode(true);
    arrow_->on(Pointer::Click, this, &SidePage::toggle);

    tab_ = &main_.child<Sprite>(colour + "Tab");
    tab_->setButtonMode(true);
    tab_->on(Pointer::Click, this, &SidePage::onTabClick);
}

// The state changes before the motion, so isOpen() and onOpenChanged() tell where the page is
// heading, not where it is.
void SidePage::slideTo(bool open, std::function<void()> onComplete) {
    open_ = open;
    tab_->setVisible(!open);
    arrow_->setRotation(open ? slide_.arrowOpen : slide_.arrowClosed);
    onOpenChanged();
    Tweens::to(*this, slide_.axis == Qt::Horizontal ? Tweens::X : Tweens::Y,
               open ? slide_.open : slide_.closed,
               {.time = slideSeconds, .ease = Ease::OutQuint, .onComplete = std::move(onComplete)});
}

void SidePage::onTabClick(const PointerEvent& event) {
    // Across and down are added: 5 and 4 make 9, a swipe. Without this test, a page swiped and
    // settled closed would be opened by the click that follows.
    const bool swiped = ios_ && (event.stagePos - pressPoint_).manhattanLength() > tapReach;
    if (!open_ && !swiped)
        toggle();
}

void SidePage::enableSwipe(Sprite& area) {
    area.on(Pointer::Down, this, &SidePage::onSwipePress);
    // A tab inside the area is already covered by the area's own handler.
    if (!area.contains(*tab_))
        tab_->on(Pointer::Down, this, &SidePage::onSwipePress);
}

// Stopping the tween lets a finger catch a page in mid-slide; the release then starts a new slide,
// so it never stays halfway. The closing call offers a distance of zero, which starts the drag at
// once unless startsDrag wants more.
void SidePage::onSwipePress(const PointerEvent& event) {
    Tweens::killTweensOf(*this);
    pressPoint_ = event.stagePos;
    stage()->on(Pointer::Move, this, &SidePage::onSwipeMove);
    stage()->on(Pointer::Up, this, &SidePage::onSwipeRelease);
    onSwipeMove(event);
}

void SidePage::onSwipeMove(const PointerEvent& event) {
    if (!stage() || !startsDrag(event.stagePos - pressPoint_))
        return;
    stage()->off(Pointer::Move, this);
    startDrag(slide_.dragRange);
    onDragStart();
}

void SidePage::onSwipeRelease() {
    if (!stage())
        return;
    stage()->off(this);
    stopDrag();
    slideTo(slide_.settlesOpen(slide_.axis == Qt::Horizontal ? x() : y()));
}

} // namespace a320
