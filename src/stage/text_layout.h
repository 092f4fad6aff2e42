#pragma once

#include "stage/text_format.h"

#include <QGlyphRun>
#include <QRectF>
#include <functional>
#include <optional>

class QPainter;

namespace a320 {

/// Runs of text, broken into lines and turned into glyphs once so that painting them is cheap.
///
/// The first line's top is at y 0. With a box width, lines are aligned between x 0 and that
/// width; without one, at x 0.
class TextLayout {
public:
    /// Placing each character costs more than the rest of the layout, so it is done on request.
    enum Detail { Lines, Characters };

    TextLayout(const TextRuns& runs, const TextFormat& paragraph, std::optional<double> boxWidth,
               bool wrap, Detail detail = Lines);

    QRectF extent() const { return extent_; }
    double firstBaseline() const { return firstBaseline_; }
    int lineCount() const { return lineCount_; }
    /// The cell of the character at that index of the whole text; null past the end.
    QRectF characterBounds(int index) const;

    void paint(QPainter& painter, std::optional<Colour> tint) const;

private:
    struct Piece {
        QGlyphRun glyphs;
        QPointF origin;
        Colour colour;
    };
    struct Underline {
        QRectF rect;
        Colour colour;
    };
    /// A run's share of one paragraph.
    struct Span {
        int start;
        int length;
        const TextFormat* format;

        std::pair<int, int> within(int lineStart, int lineEnd) const {
            return {std::max(lineStart, start), std::min(lineEnd, start + length)};
        }
    };

    /// One line of a paragraph, in the oversize fonts' units.
    struct Line {
        int start;
        int end;
        double width;
        /// Where the character at that index of the paragraph begins.
        std::function<double(int)> xOf;
        /// With their origins relative to the start of the baseline.
        std::vector<Piece> pieces;
    };

    void addParagraph(const QString& text, const std::vector<Span>& spans);
    bool addPlainLine(const QString& text, const std::vector<Span>& spans);
    void addShapedLines(const QString& text, const std::vector<Span>& spans);
    void addLine(Line line, const std::vector<Span>& spans);
    double lineStart(double lineWidth) const;

    TextFormat paragraph_;
    std::optional<double> boxWidth_;
    bool wrap_;
    Detail detail_;
    std::vector<Piece> pieces_;
    std::vector<Underline> underlines_;
    std::vector<QRectF> cells_;
    QRectF extent_;
    double firstBaseline_ = 0;
    int lineCount_ = 0;
};

} // namespace a320
