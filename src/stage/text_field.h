#pragma once

#include "stage/display_object.h"
#include "stage/text_format.h"

namespace a320 {

class TextLayout;

/// Text on the stage.
///
/// By default the field sizes itself to its text, which is aligned and anchored at the field's
/// origin. With a box width the text is aligned in a box that starts at the origin, and wraps.
class TextField : public DisplayObject {
public:
    explicit TextField(const TextFormat& format = {}, const QString& text = {});
    ~TextField() override;

    /// The plain text; lines end in "\n".
    QString text() const;
    /// New text takes the default format.
    void setText(const QString& text);
    /// See runsFromHtml.
    void setHtml(const QString& html);
    /// Text of mixed formats. Alignment, anchor and pitch stay those of the default format.
    void setRuns(TextRuns runs);
    const TextRuns& runs() const { return runs_; }

    const TextFormat& defaultFormat() const { return format_; }
    /// For text set later; what shows now keeps its face and colour.
    void setDefaultFormat(const TextFormat& format);
    /// For the text that shows now and for later text.
    void setFormat(const TextFormat& format);
    /// The colour of the first character.
    Colour colour() const;
    /// For the text that shows now and for later text.
    void setColour(Colour colour);

    void setBoxWidth(double width, bool wrap = true);
    /// Narrows the letters of a field without a box when its text would be wider than this.
    TextField& fitInto(double width);

    double textWidth() const;
    double textHeight() const;
    int lineCount() const;
    /// The cell of one character, in the field's own coordinates; null past the end.
    QRectF characterBounds(int index) const;

    std::optional<QString> shownText() const override { return text(); }

protected:
    QRectF contentBounds() const override;
    QRectF paintBounds() const override;
    void paint(QPainter& painter, const PaintContext& context) const override;

private:
    const TextLayout& layout() const;
    QTransform placement() const;
    void invalidate();

    TextFormat format_;
    TextRuns runs_;
    std::optional<QString> html_;
    std::optional<double> boxWidth_;
    std::optional<double> widest_;
    bool wrap_ = false;
    mutable std::unique_ptr<TextLayout> layout_;
};

} // namespace a320
