/*
 * Draws the marks that answer the trainee: the confirmation badge, with its progress and results,
 * and the marker for a wrong action. The badge is a timeline that ConfirmationTooltip plays: an
 * empty first frame, the filling bar, a labelled end, then one frame for each drawn result.
 */
#include "trainer/drawings/feedback.h"

#include "art/ui.h"
#include "core/core_helper.h"
#include "trainer/confirmation.h"

#include <numeric>

namespace a320 {
namespace {

constexpr int animationFrames = 48;
constexpr QRectF badge = confirmationBadge;
const TextFormat wording = ui::buttonLabel.sized(9);

// A slim shadow, because the badge often squeezes in between legends.
void drawBadge(Shape& shape, Colour colour) {
    shape.roundRect(badge.translated(0, 1.2), 4, filled(0x000000, 0.35));
    shape.roundRect(badge, 4, filled(colour).outlined(ui::ink));
}

/// Points from the badge's upper edge at its control, while the badge hangs in its usual place.
void drawTip(Clip& tooltip) {
    // The tip is a named child of its own so that placeTag can hide it when the badge has to move
    // away.
    const QPointF tip = confirmationTop;
    tooltip.add<Shape>(confirmationTip)
        .polygon({tip, tip + QPointF(4, badge.top()), tip + QPointF(-4, badge.top())},
                 filled(ui::ink));
}

void drawProgress(Clip& tooltip) {
    auto& waiting = tooltip.add();
    drawBadge(waiting.graphics(), ui::surface);
    const QRectF track = grown(badge, -2);
    auto& bar = waiting.addAt<Shape>(track.topLeft());
    bar.roundRect({{}, track.size()}, 2.5, filled(ui::accent));
    waiting.addText(badge.center(), "CONFIRM?", wording);

    tooltip.setTotalFrames(animationFrames);
    // The label's frame number less one is the count of frames from 2 up to the label: if it is
    // 49, the list holds 2 to 49. Frame 1 stays empty, as the tooltip rests there.
    std::vector<int> frames(tooltip.addBlankFrame(ConfirmationTooltip::END_OF_ANIMATION) - 1);
    std::iota(frames.begin(), frames.end(), 2);
    tooltip.showOnFrames(waiting, frames);
    // The bar is drawn from its own origin, so it grows from the left: 1/48 on frame 2, full on
    // frame 49.
    tooltip.onFrame([&bar](int frame) { bar.setScaleX((frame - 1.0) / animationFrames); });
}

void drawResult(Clip& tooltip, const QString& result, Colour colour) {
    // The status doubles as the frame's label, by which finish() finds it.
    auto& frame = tooltip.addFrame<Sprite>(result);
    drawBadge(frame.graphics(), colour);
    frame.addText(badge.center(), result, wording);
}

} // namespace

void drawConfirmation(Clip& tooltip) {
    drawTip(tooltip);
    drawProgress(tooltip);
    drawResult(tooltip, ConfirmationTooltip::STATUS_CONFIRMED, ui::success);
    drawResult(tooltip, ConfirmationTooltip::STATUS_NEGATIVE, ui::danger);
}

void drawIncorrectMarker(Clip& marker) {
    marker.graphics().circle({0, 0.8}, 10.5, filled(0x000000, 0.35));
    marker.graphics().circle({}, 9, filled(ui::danger).outlined(ui::ink, 1.4));
    ui::drawCross(marker.graphics(), {}, 7, ui::ink);
}

void keepDrawnSize(DisplayObject& object) {
    const QPointF scale = CoreHelper::getScaleFactors(*object.parent());
    object.setScale(1 / scale.x(), 1 / scale.y());
}

} // namespace a320
