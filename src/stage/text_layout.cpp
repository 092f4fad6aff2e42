/*
 * Turns runs of formatted text into placed glyphs, underline bars and, on request, one cell per
 * character. The constructor joins the runs and cuts them at line breaks into paragraphs. A
 * paragraph is set glyph by glyph if it can be, and otherwise shaped by QTextLayout; both ways end
 * in addLine, which puts the line under those already there, so lines must arrive from top to
 * bottom. Glyphs are measured and kept in units `textOversize` times too large, while boxes,
 * underlines and cells are in the field's own units.
 */
#include "stage/text_layout.h"

#include "stage/typefaces.h"

#include <QPainter>
#include <QTextLayout>
#include <algorithm>

namespace a320 {
namespace {

// As a share of the em. With size 20 and pitch 26, a line's middle is at 13 and its baseline at 13
// + 20 * 0.74 / 2 = 20.4, which centres the capitals.
constexpr double capitalHeight = 0.74;
constexpr double defaultPitch = 1.3;
constexpr double unlimitedWidth = 1e6;
// Far more than any box can show. It keeps a wrong file from stalling the layout.
constexpr qsizetype longestParagraph = 20'000;

/// The monospaced face has its points and colons at the left of their cells, which splits a number
/// in two. They go to the middle, unless the text ends there for a fraction to be tucked in.
double nudge(QStringView text, qsizetype index, const PlainFont& font, double advance) {
    const bool point = QStringView(u".:,").contains(text[index]);
    return font.monospaced && point && index + 1 < text.size() ? advance * 0.22 : 0;
}

/// Sets a text glyph by glyph from the last of `edges`, and appends each character's right edge.
/// Nothing if the font lacks a character.
std::optional<QList<QGlyphRun>> setGlyphs(QStringView text, const PlainFont& font,
                                          std::vector<double>& edges) {
    // In order of preference: the fallback is asked only for a character that the letters lack.
    const QRawFont* const sources[] = {&font.letters, &font.symbols};
    QList<quint32> glyphs[2];
    QList<QPointF> places[2];
    for (qsizetype index = 0; index < text.size(); ++index) {
        quint32 glyph = 0;
        const auto has = [&](const QRawFont* source) {
            int count = 1;
            // Glyph 0 is the font's sign for a missing character, so it counts as not found.
            return source->glyphIndexesForChars(text.data() + index, 1, &glyph, &count) && glyph;
        };
        const auto source = std::ranges::find_if(sources, has);
        if (source == std::end(sources))
            return std::nullopt;
        QPointF advance;
        (*source)->advancesForGlyphIndexes(&glyph, &advance, 1, QRawFont::UseDesignMetrics);
        glyphs[source - sources].append(glyph);
        // The nudge moves only the drawn glyph. The edges leave it out, so the cells and the
        // characters that follow stay where they are.
        places[source - sources].append({edges.back() + nudge(text, index, font, advance.x()), 0});
        edges.push_back(edges.back() + advance.x() + font.spacing);
    }

    // A QGlyphRun holds a single font, hence up to two runs. Their positions are absolute, so the
    // symbols still land between the letters.
    QList<QGlyphRun> runs;
    for (const int source : {0, 1}) {
        if (glyphs[source].isEmpty())
            continue;
        QGlyphRun& run = runs.emplace_back();
        run.setRawFont(*sources[source]);
        run.setGlyphIndexes(glyphs[source]);
        run.setPositions(places[source]);
    }
    return runs;
}

} // namespace

// Wrapping needs a box: `wrap_` is true only with a width, and addShapedLines relies on that when
// it reads `*boxWidth_`.
TextLayout::TextLayout(const TextRuns& runs, const TextFormat& paragraph,
                       std::optional<double> boxWidth, bool wrap, Detail detail)
    : paragraph_(paragraph), boxWidth_(boxWidth), wrap_(wrap && boxWidth), detail_(detail) {
    QString text;
    std::vector<Span> spans;
    for (const TextRun& run : runs) {
        bool first = true;
        for (QStringView part : QStringView(run.text).split(u'\n')) {
            // The first part of a run continues the paragraph that the run before it left open;
            // only later parts follow a line break. So the runs "A" and "B\nC" give the paragraphs
            // "AB" and "C".
            if (!std::exchange(first, false)) {
                addParagraph(std::exchange(text, {}), std::exchange(spans, {}));
                cells_.emplace_back(); // The line break's own index.
            }
            part = part.left(longestParagraph - text.size());
            spans.push_back({int(text.size()), int(part.size()), &run.format});
            text += part;
        }
    }
    // Runs without text still get here, so a layout has at least one line, with a height.
    addParagraph(text, spans);
}

void TextLayout::addParagraph(const QString& text, const std::vector<Span>& spans) {
    // The cockpit has thousands of short legends, and shaping one costs ten times as much.
    if (wrap_ || !addPlainLine(text, spans))
        addShapedLines(text, spans);
}

// Members are touched only once every span has been set. A false result therefore leaves nothing
// behind, and the caller can shape the same paragraph instead.
bool TextLayout::addPlainLine(const QString& text, const std::vector<Span>& spans) {
    std::vector<double> edges{0};
    std::vector<Piece> pieces;
    for (const Span& span : spans) {
        const auto font = plainFont(*span.format);
        const auto runs =
            font ? setGlyphs(QStringView(text).mid(span.start, span.length), *font, edges)
                 : std::nullopt;
        if (!runs)
            return false;
        for (const QGlyphRun& glyphs : *runs)
            pieces.push_back({glyphs, {}, span.format->colour});
    }
    // `edges` has one entry more than the text has characters, so the index just past the end is
    // valid too; addLine asks for it to get the last character's width.
    const auto xOf = [&edges](int index) { return edges[index]; };
    addLine({0, int(text.size()), edges.back(), xOf, std::move(pieces)}, spans);
    return true;
}

void TextLayout::addShapedLines(const QString& text, const std::vector<Span>& spans) {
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
    // Without wrapping, spaces at the end count towards the width, as they do in addPlainLine.
    if (!wrap_)
        option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    // Keeps the shaped glyphs after endLayout, as they are read straight afterwards.
    layout.setCacheEnabled(true);

    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(wrap_ ? *boxWidth_ * textOversize : unlimitedWidth);
    layout.endLayout();
    for (int index = 0; index < layout.lineCount(); ++index) {
        const QTextLine shaped = layout.lineAt(index);
        Line line{shaped.textStart(), shaped.textStart() + shaped.textLength(),
                  shaped.naturalTextWidth(), [&shaped](int at) { return shaped.cursorToX(at); }};
        // Wrapping may cut a span in two. Of a span over 0 to 10, a line over 6 to 14 takes 6 to
        // 10. The lines were given no position, so their glyphs lie one ascent below y 0; taking
        // the ascent off puts the origin on the baseline.
        for (const Span& span : spans)
            if (const auto [from, to] = span.within(line.start, line.end); from < to)
                for (const QGlyphRun& glyphs : shaped.glyphRuns(from, to - from))
                    line.pieces.push_back({glyphs, {0, -shaped.ascent()}, span.format->colour});
        addLine(std::move(line), spans);
    }
}

// Without a box the slack is minus the line's width, which aligns the line about x 0: one 40 wide
// starts at -20 if centred and at -40 if right aligned. In a box of 100 it starts at 30 or 60.
double TextLayout::lineStart(double lineWidth) const {
    const double slack = boxWidth_.value_or(0) - lineWidth;
    if (paragraph_.align == Align::Left)
        return 0;
    return paragraph_.align == Align::Centre ? slack / 2 : slack;
}

void TextLayout::addLine(Line line, const std::vector<Span>& spans) {
    double size = paragraph_.size;
    for (const Span& span : spans)
        if (const auto [from, to] = span.within(line.start, line.end); from < to)
            size = std::max(size, span.format->size);

    // A pitch set by the format holds even if a run is larger. Otherwise the largest size in the
    // line decides: a run of 20 in a paragraph of 13 gives 26.
    const double pitch = paragraph_.pitch > 0 ? paragraph_.pitch : size * defaultPitch;
    const double width = line.width / textOversize;
    // The extent starts at y 0, so its height is the bottom of the line before, and 0 for the
    // first.
    const QRectF box(lineStart(width), extent_.height(), width, pitch);
    const double baseline = box.center().y() + size * capitalHeight / 2;
    const auto xOf = [&](int index) { return box.left() + line.xOf(index) / textOversize; };

    for (Piece& piece : line.pieces) {
        // Back to the oversize units, because paint draws the glyphs under a reduced scale.
        piece.origin += QPointF(box.left(), baseline) * textOversize;
        pieces_.push_back(std::move(piece));
    }
    for (const Span& span : spans)
        if (const auto [from, to] = span.within(line.start, line.end);
            from < to && span.format->underline)
            underlines_.push_back(
                {{xOf(from), baseline + size * 0.1, xOf(to) - xOf(from), size * 0.08},
                 span.format->colour});
    if (detail_ == Characters)
        for (int index = line.start; index < line.end; ++index)
            cells_.emplace_back(xOf(index), box.top(), xOf(index + 1) - xOf(index), pitch);

    // The first box is taken as it is. Uniting it with the empty extent would draw in x 0, even
    // for a line that starts at 60.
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

// The underlines are in the field's units and must be drawn before the scale changes. The painter
// is left scaled, so restoring it is up to the caller.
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
