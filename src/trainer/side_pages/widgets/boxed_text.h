#pragma once

#include "stage/text_field.h"

namespace a320 {

/// A label with a fixed place for a text of any length. The text wraps, stands in the middle of
/// the place's height, and shrinks when it would not fit.
class BoxedText : public TextField {
public:
    /// The box is in the parent's coordinates.
    BoxedText(const QRectF& box, const TextFormat& format, const QString& text = {});

    void showText(const QString& text);
    void showHtml(const QString& html);

private:
    void fit();

    QRectF box_;
};

} // namespace a320
