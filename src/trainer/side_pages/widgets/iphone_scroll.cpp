/*
 * Drags content with a finger and shows an indicator that fades when the finger is gone. A press
 * records the grip and listens on the stage, so the drag goes on outside the window, and the
 * stage's release ends it. The content itself is not held within limits; only the indicator is.
 */
#include "trainer/side_pages/widgets/iphone_scroll.h"

#include "stage/tweens.h"

namespace a320 {
namespace {

constexpr double secondsBeforeFade = 2;
constexpr double fadeSeconds = 0.5;
constexpr double shrinkPerMove = 0.002;
constexpr double smallestScale = 0.1;

} // namespace

IPhoneScroll::IPhoneScroll(Sprite& container, Sprite& window, Sprite& stage)
    : content_(&container.child<Sprite>("contentHolder")),
      indicator_(container.child<Sprite>("scrollSlider")), window_(window), stage_(stage),
      windowHeight_(window.height()), contentHeight_(std::max(1.0, content_->height())),
      canvasHeight_(content_->height()), fade_(secondsBeforeFade, Timer::Once, [this] {
          Tweens::to(indicator_, Tweens::Alpha, 0, {.time = fadeSeconds});
      }) {
    indicator_.setAlpha(0);
    // A window of 300 over content of 900 makes the indicator 300 / 900 * 300 = 100 high. The
    // floor of 1 on contentHeight_ prevents a division by zero.
    indicator_.setScaleY(windowHeight_ / contentHeight_ * windowHeight_ / indicator_.height());
    // Anywhere in the window, or content that was pushed out of it could never be fetched back.
    window.on(Pointer::Down, this, &IPhoneScroll::onPress);
    content_->on(Pointer::Up, this, [this] { fade_.restart(); });
}

double IPhoneScroll::percPosition() const {
    // Both heights start out equal, so this gives 0 until setCanvasHeight is called. A canvas of
    // 300 and content of 900 make the travel -600, and y = -600 then gives 1.
    const double travel = canvasHeight_ - contentHeight_;
    return content_ && travel != 0 ? content_->y() / travel : 0;
}

void IPhoneScroll::release() {
    endHold();
    window_.off(this);
    if (content_)
        std::exchange(content_, nullptr)->off(this);
}

void IPhoneScroll::onPress(const PointerEvent& event) {
    Tweens::killTweensOf(indicator_);
    fade_.stop();
    indicator_.setAlpha(1);
    // A second press during a hold keeps the first grip, so the content does not jump.
    if (grip_)
        return;
    grip_ = content_->y() - event.stagePos.y();
    stage_.on(Pointer::Move, this, &IPhoneScroll::onMove);
    stage_.on(Pointer::Up, this, &IPhoneScroll::endHold);
}

void IPhoneScroll::onMove(const PointerEvent& event) {
    if (!grip_)
        return;
    content_->setY(*grip_ + event.stagePos.y());
    const double wanted = -windowHeight_ / contentHeight_ * content_->y();
    const double lowest = std::max(0.0, windowHeight_ - indicator_.height());
    indicator_.setY(std::clamp(wanted, 0.0, lowest));
    // Pulling past either end shortens the indicator a little with each move, down to about a
    // tenth.
    if ((wanted < 0 || wanted > lowest) && indicator_.scaleY() > smallestScale)
        indicator_.setScaleY(indicator_.scaleY() - shrinkPerMove);
}

void IPhoneScroll::endHold() {
    grip_.reset();
    stage_.off(this);
}

} // namespace a320
