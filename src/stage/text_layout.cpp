#include "stage/text_layout.h"

#include "stage/typefaces.h"

#include <QPainter>
#include <QTextLayout>
#include <algorithm>

namespace a320 {
namespace {

constexpr double capitalHeight = 0.74;
constexpr double defaultPitch = 1.3;
constexpr double unlimitedWidth = 1e6;
// Far more than any box can show. It keeps a wrong file from stalling the layout.
constexpr qsizetype longestParagraph = 20'000;

} // namespace

TextLayout::TextLayout(const TextRuns& runs, const TextFormat& paragraph,
                       std::optional<double> boxWidth, bool wrap, Detail detail)
    : paragraph_(paragraph), boxWidth_(boxWidth), wrap_(wrap && boxWidth), detail_(detail) {
    QString text;
    std::vector<Span> spans;
    for (const TextRun& run : runs) {
        bool first = true;
        for (QStringView part : QStringView(run.text).split(u'\n')) {
            if (!std::exchange(first, false)) {
                addParagraph(std::exchange(text, {}), std::exchange(spans, {}));
                cells_.emplace_back(); // The line break's own index.
            }
            part = part.left(longestParagraph - text.size());
            spans.push_back({int(text.size()), int(part.size()), &run.format});
            text += part;
        }
    }
    addParagraph(text, spans);
}

void TextLayout::addParagraph(const QString& text, const std::vector<Span>& spans) {
    QTextLayout layout(text, oversizeFont(spans.empty() ? paragraph_ : *spans.front().format));
    if (spans.size() > 1) {
        QList<QTextLayout::FormatRange> ranges;
        for (const Span& span : spans) {
            QTextCharFormat format;
            format.setFont(oversizeFont(*span.format));
            ranges.append({span.start, span.length, format});
        }
        layout.setFormats(ranges);
    }
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setUseDesignMetrics(true);
    option.setWrapMode(wrap_ ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    if (!wrap_)
        option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);

    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(wrap_ ? *boxWidth_ * textOversize : unlimitedWidth);
    layout.endLayout();
    for (int index = 0; index < layout.lineCount(); ++index)
        addLine(layout.lineAt(index), spans);
}

double TextLayout::lineStart(double lineWidth) const {
    const double slack = boxWidth_.value_or(0) - lineWidth;
    if (paragraph_.align == Align::Left)
        return 0;
    return paragraph_.align == Align::Centre ? slack / 2 : slack;
}

void TextLayout::addLine(const QTextLine& line, const std::vector<Span>& spans) {
    const int start = line.textStart();
    const int end = start + line.textLength();
    double size = paragraph_.size;
    for (const Span& span : spans)
        if (span.start < end && span.start + span.length > start)
            size = std::max(size, span.format->size);

    const double pitch = paragraph_.pitch > 0 ? paragraph_.pitch : size * defaultPitch;
    const double width = line.naturalTextWidth() / textOversize;
    const QRectF box(lineStart(width), extent_.height(), width, pitch);
    const double baseline = box.center().y() + size * capitalHeight / 2;
    const auto xOf = [&](int index) { return box.left() + line.cursorToX(index) / textOversize; };

    const QPointF origin(box.left() * textOversize, baseline * textOversize - line.ascent());
    for (const Span& span : spans) {
        const int from = std::max(start, span.start);
        const int to = std::min(end, span.start + span.length);
        if (from >= to)
            continue;
        for (const QGlyphRun& glyphs : line.glyphRuns(from, to - from))
            pieces_.push_back({glyphs, origin, span.format->colour});
        if (span.format->underline)
            underlines_.push_back(
                {{xOf(from), baseline + size * 0.1, xOf(to) - xOf(from), size * 0.08},
                 span.format->colour});
    }

    if (detail_ == Characters)
        for (int index = start; index < end; ++index)
            cells_.emplace_back(xOf(index), box.top(), xOf(index + 1) - xOf(index), pitch);

    if (lineCount_++ == 0) {
        firstBaseline_ = baseline;
        extent_ = box;
    } else {
        extent_.setCoords(std::min(extent_.left(), box.left()), 0,
                          std::max(extent_.right(), box.right()), box.bottom());
    }
}

QRectF TextLayout::characterBounds(int index) const {
    return index >= 0 && index < std::ssize(cells_) ? cells_[index] : QRectF();
}

void TextLayout::paint(QPainter& painter, std::optional<Colour> tint) const {
    for (const Underline& underline : underlines_)
        painter.fillRect(underline.rect, toQColor(tint.value_or(underline.colour)));
    painter.scale(1 / textOversize, 1 / textOversize);
    for (const Piece& piece : pieces_) {
        painter.setPen(toQColor(tint.value_or(piece.colour)));
        painter.drawGlyphRun(piece.origin, piece.glyphs);
    }
}

} // namespace a320
