/*
 * Fits text into a fixed box: each new text starts again at full size and shrinks until its height
 * fits or the scale falls below 0.1.
 */
#include "trainer/side_pages/widgets/boxed_text.h"

namespace a320 {
namespace {

constexpr double gentlestShrink = 0.94;
constexpr double smallestScale = 0.1;

} // namespace

BoxedText::BoxedText(const QRectF& box, const TextFormat& format, const QString& text)
    : TextField(format.anchored(Anchor::Middle), text), box_(box) {
    setPos(box.left(), box.center().y());
    setBoxWidth(box.width());
    setTakesPointer(false);
}

void BoxedText::showText(const QString& text) {
    setText(text);
    fit();
}

void BoxedText::showHtml(const QString& html) {
    setHtml(html);
    fit();
}

void BoxedText::fit() {
    for (double scale = 1; scale >= smallestScale;) {
        setScale(scale);
        // Dividing by the scale keeps the wrapped width equal to the box on screen.
        setBoxWidth(box_.width() / scale);
        const double excess = textHeight() * scale / box_.height();
        if (excess <= 1)
            return;
        // Smaller letters also give longer lines, so the height falls with the scale's square.
        scale *= std::min(gentlestShrink, std::sqrt(1.3 / excess));
    }
}

} // namespace a320
