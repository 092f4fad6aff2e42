/*
 * Draws a callout label and fits it to its text; arrangeCallout needs the field made by
 * drawCallout and the final text.
 */
#include "panels/overview/drawings/overview.h"

#include "art/ui.h"

namespace a320 {

void drawCallout(Sprite& callout) {
    callout.graphics();
    callout.addField({}, "txt", ui::buttonLabel.sized(12));
}

void arrangeCallout(Sprite& callout) {
    constexpr double margin = 2;
    auto& text = callout.child<TextField>("txt");
    QRectF label(0, 0, text.textWidth() + 20, 24);
    label.moveBottomRight(calloutTip + QPointF(8, -10));
    // Left is relative to the callout, so subtracting its x keeps the label 2 inside its parent.
    // With x = 5, left cannot drop below -3.
    label.moveLeft(std::max(label.left(), margin - callout.x()));
    // Too close to the top, the label moves below the tip instead.
    if (callout.y() + label.top() < margin)
        label.moveTopRight(QPointF(label.right() - 12, calloutTip.y() + 6));
    callout.graphics().clear().roundRect(label, 6, filled(ui::surface).outlined(ui::highlight));
    text.setPos(label.center());
}

} // namespace a320
