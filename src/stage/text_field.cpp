/*
 * Holds text as formatted runs and lays them out when a size or a paint first needs it. Changes go
 * through invalidate(), which drops the layout, so that the next query builds it again.
 * placement() then shifts and narrows the finished layout, and both bounds and painting use it.
 */
#include "stage/text_field.h"

#include "stage/html_text.h"
#include "stage/text_layout.h"

#include <QPainter>

namespace a320 {

TextField::TextField(const TextFormat& format, const QString& text)
    : format_(format), runs_{{text, format}} {}

TextField::~TextField() = default;

QString TextField::text() const {
    QString text;
    for (const TextRun& run : runs_)
        text += run.text;
    return text;
}

void TextField::setText(const QString& text) {
    setRuns({{text, format_}});
}

void TextField::setHtml(const QString& html) {
    // Readouts write the same markup in frame after frame, and reading it is dear.
    if (html_ == html)
        return;
    setRuns(runsFromHtml(html, format_));
    // Stored last, because setRuns() forgets the markup.
    html_ = html;
}

void TextField::setRuns(TextRuns runs) {
    html_.reset();
    if (runs == runs_)
        return;
    invalidate();
    runs_ = std::move(runs);
}

void TextField::setDefaultFormat(const TextFormat& format) {
    if (format == format_)
        return;
    invalidate();
    // The same markup could give other runs under the new format, so the next setHtml() must read
    // it again.
    html_.reset();
    format_ = format;
}

// The default is set first, since setText() takes its format from there. The text becomes a single
// run, so mixed formatting is lost.
void TextField::setFormat(const TextFormat& format) {
    setDefaultFormat(format);
    setText(text());
}

Colour TextField::colour() const {
    return runs_.empty() ? format_.colour : runs_.front().format.colour;
}

void TextField::setColour(Colour colour) {
    setDefaultFormat(format_.in(colour));
    // A copy, because setRuns() compares with runs_ and would see no change if they were edited in
    // place.
    TextRuns runs = runs_;
    for (TextRun& run : runs)
        run.format.colour = colour;
    setRuns(std::move(runs));
}

void TextField::setBoxWidth(double width, bool wrap) {
    invalidate();
    boxWidth_ = width;
    wrap_ = wrap;
}

TextField& TextField::fitInto(double width) {
    invalidate();
    widest_ = width;
    return *this;
}

double TextField::textWidth() const {
    return placement().mapRect(layout().extent()).width();
}

double TextField::textHeight() const {
    return layout().extent().height();
}

int TextField::lineCount() const {
    return layout().lineCount();
}

QRectF TextField::characterBounds(int index) const {
    const TextLayout detailed(runs_, format_, boxWidth_, wrap_, TextLayout::Characters);
    const QRectF cell = detailed.characterBounds(index);
    return cell.isNull() ? cell : placement().mapRect(cell);
}

void TextField::invalidate() {
    // This has to come while the old bounds can still be worked out, so the setters call
    // invalidate() before they assign.
    prepareBoundsChange();
    layout_.reset();
}

const TextLayout& TextField::layout() const {
    if (!layout_)
        layout_ = std::make_unique<TextLayout>(runs_, format_, boxWidth_, wrap_);
    return *layout_;
}

QTransform TextField::placement() const {
    const QRectF extent = layout().extent();
    double top = 0;
    if (format_.anchor == Anchor::Middle)
        top = -extent.height() / 2;
    else if (format_.anchor == Anchor::Baseline)
        top = -layout().firstBaseline();
    // The limit only narrows: a text 200 wide with a limit of 150 is scaled by 0.75 across and
    // keeps its height.
    const bool tooWide = widest_ && extent.width() > *widest_;
    return QTransform::fromTranslate(0, top).scale(tooWide ? *widest_ / extent.width() : 1, 1);
}

QRectF TextField::contentBounds() const {
    QRectF extent = layout().extent();
    if (boxWidth_)
        extent |= QRectF(0, 0, *boxWidth_, extent.height());
    return placement().mapRect(extent);
}

QRectF TextField::paintBounds() const {
    // Accents, descenders and underlines reach out of a tight line.
    const double reach = format_.size * 0.3;
    // At size 20 this adds 6 above and below and 3 at each side.
    return contentBounds().adjusted(-reach / 2, -reach, reach / 2, reach);
}

void TextField::paint(QPainter& painter, const PaintContext& context) const {
    const QTransform saved = painter.worldTransform();
    painter.setWorldTransform(placement(), true);
    layout().paint(painter, context.tint);
    painter.setWorldTransform(saved);
}

} // namespace a320
