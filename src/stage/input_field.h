#pragma once

#include "stage/text_format.h"
#include "stage/widget_object.h"

#include <functional>

class QScrollBar;

namespace a320 {

/// Plain text that the user edits. It has no background or frame of its own. While it has the
/// focus, keys go to it alone.
class InputField : public WidgetObject {
public:
    enum Kind { Line, Password, Paragraphs };

    InputField(QSizeF size, const TextFormat& format, Kind kind = Line);

    QString text() const;
    /// Does not announce Input::Changed.
    void setText(const QString& text);
    void setColour(Colour colour);
    /// Whether a one-line field shows dots in place of its text.
    void setMasked(bool masked);
    /// Shown dimly while the field is empty.
    void setPrompt(const QString& prompt);

    /// A password shows as dots.
    std::optional<QString> shownText() const override;

private:
    InputField(QWidget& editor, QSizeF size, const TextFormat& format);

    friend class ScrollBar;
    QScrollBar* ownScrollBar() const;
    /// The editor moves its own scroll bar without a word when it follows the cursor; this hears
    /// of every such move.
    void whenScrolled(QObject& context, std::function<void()> heard) const;

    bool writing_ = false;
};

} // namespace a320
