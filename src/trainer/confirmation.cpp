#include "trainer/confirmation.h"

#include "trainer/drawings/feedback.h"

namespace a320 {
namespace {

constexpr double resultSeconds = 2;

} // namespace

ConfirmationTooltip::ConfirmationTooltip()
    : hideTimer_(resultSeconds, Timer::Once, [this] { hide(); }) {
    drawConfirmation(*this);
    onFrame([this](int frame) {
        if (frame == 1)
            stop();
        else if (currentLabel() == END_OF_ANIMATION)
            finish();
    });
}

ConfirmationTooltip& ConfirmationTooltip::createTooltip(Sprite& control, QPointF pos) {
    auto& tooltip = control.addAt<ConfirmationTooltip>(pos, "confirmationTooltip");
    keepDrawnSize(tooltip);
    tooltip.hide();
    control.setChildrenTakePointer(false);
    control.show();
    control.on(Pointer::Over, &tooltip, &ConfirmationTooltip::onControlOver);
    control.on(Pointer::Out, &tooltip, &ConfirmationTooltip::onControlOut);
    control.on(Pointer::ReleaseOutside, &tooltip, &ConfirmationTooltip::hide);
    return tooltip;
}

void ConfirmationTooltip::startConfirmation() {
    hideTimer_.stop();
    show();
    gotoAndPlay(2);
}

void ConfirmationTooltip::stopConfirmation() {
    hide();
    stop();
}

void ConfirmationTooltip::onControlOver() {
    if (parent()->visible() && !confirmed_ && result_ != STATUS_DISABLED)
        startConfirmation();
}

void ConfirmationTooltip::onControlOut() {
    hideTimer_.stop();
    // A guard loses the pointer by opening, and that must not take its confirmation away.
    if (confirmed_ && parent()->name().contains("guard"))
        return;
    stopConfirmation();
    confirmed_ = false;
}

void ConfirmationTooltip::finish() {
    if (result_ == STATUS_CONFIRMED)
        confirmed_ = true;
    if (!gotoAndStop(result_))
        stopConfirmation();
    dispatch(EVENT_FINISHED);
    hideTimer_.restart();
}

void ConfirmationProxy::setConfirmationResult(const QString& result) {
    result_ = result;
    tooltip_.setConfirmationResult(result);
}

void ConfirmationProxy::confirmationReset() {
    tooltip_.setConfirmed(false);
    tooltip_.stopConfirmation();
}

} // namespace a320
