/*
 * Scrolls content by a handle whose y is the single source of the position. The wheel, the arrows
 * and a press on the track go through moveHandleTo, which clamps the handle, and startScroll then
 * places the content from it; a drag moves the handle directly and calls startScroll on each
 * pointer move. init supplies the limits and the gearing that they all use.
 */
#include "trainer/side_pages/widgets/scrollbar.h"

#include "stage/stage.h"

namespace a320 {
namespace {

constexpr double arrowStep = 10;
constexpr double wheelStep = 54;
constexpr double dropBelowContent = 5;

} // namespace

Scrollbar::Scrollbar(Sprite& content, Sprite& window, const ScrollColours& colours)
    : window_(window), assets_(add<Clip>("ScrollbarAssets")) {
    drawScrollbarAssets(assets_, window.height(), colours);
    handle_ = &assets_.child<Sprite>("dragHandleMC");
    handle_->on(Pointer::Down, this, &Scrollbar::dragScroll);
    assets_.child("upScrollControl").on(Pointer::Down, this, &Scrollbar::upScroll);
    assets_.child("downScrollControl").on(Pointer::Down, this, &Scrollbar::downScroll);
    assets_.child("track").on(Pointer::Down, this, &Scrollbar::onTrackPress);
    for (const char* name : {"dragHandleMC", "upScrollControl", "downScrollControl"}) {
        auto& part = assets_.child<Sprite>(name);
        part.setButtonMode(true);
        part.on(Pointer::Up, this, &Scrollbar::stopScroll);
    }
    on(Pointer::Wheel, this, &Scrollbar::onWheel);
    window.on(Pointer::Wheel, this, &Scrollbar::onWheel);
    init(content);
}

// Call with the content unscrolled and the handle at its top, since their present places become
// startY_ and top_.
void Scrollbar::init(Sprite& content) {
    content_ = &content;
    startY_ = content.y();
    setPos(content.x() + content.width(), content.y() + dropBelowContent);
    const double hiddenHeight = content.height() - window_.height();
    setVisible(hiddenHeight > 0);

    const double trackHeight = assets_.child("track").height();
    top_ = handle_->y();
    dragBot_ = top_ + trackHeight - handle_->height();
    const double range = trackHeight - handle_->height() / 2 - top_;
    // The handle stops short of the range's end, so a long text needs the second term to be read
    // to its last line.
    gearing_ = std::max((content.height() - range) / range, hiddenHeight / dragBot_);
}

void Scrollbar::startScroll() {
    content_->setY(startY_ - handle_->y() * gearing_);
}

void Scrollbar::moveHandleTo(double y) {
    handle_->setY(std::clamp(y, top_, dragBot_));
    startScroll();
}

void Scrollbar::holdArrow(int direction) {
    heldArrow_ = direction;
    arrowTicker_.start();
}

void Scrollbar::stepArrow() {
    moveHandleTo(handle_->y() + heldArrow_ * arrowStep);
    // The clamp returns the limit itself, so comparing doubles for equality works here.
    if (handle_->y() == top_ || handle_->y() == dragBot_)
        arrowTicker_.stop();
}

void Scrollbar::dragScroll() {
    arrowTicker_.stop();
    // The zero width keeps the handle from moving sideways.
    handle_->startDrag(QRectF(0, top_, 0, dragBot_ - top_));
    stage()->on(Pointer::Move, this, &Scrollbar::moveScroll);
    stage()->on(Pointer::Up, this, &Scrollbar::stopScroll);
}

void Scrollbar::stopScroll() {
    arrowTicker_.stop();
    handle_->stopDrag();
    if (stage())
        stage()->off(this);
}

void Scrollbar::onTrackPress() {
    // The handle is centred on the pointer, and the same press goes on as a drag.
    moveHandleTo(assets_.pointerPos().y() - handle_->height() / 2);
    dragScroll();
}

void Scrollbar::onWheel(const PointerEvent& event) {
    // Dividing by the gearing makes one wheel unit move the content 54, whatever its length. The
    // gearing can be zero or less when all the content fits, and the bar is hidden then, so the
    // test also guards the division.
    if (visible())
        moveHandleTo(handle_->y() - event.wheel * wheelStep / gearing_);
}

} // namespace a320
