#include "stage/input_field.h"

#include "stage/typefaces.h"

#include <algorithm>
#include <cmath>

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextDocument>

namespace a320 {
namespace {

constexpr int hiddenTop = 1;

QWidget* makeEditor(InputField::Kind kind, const TextFormat& format) {
    QWidget* made = nullptr;
    if (kind == InputField::Paragraphs) {
        // The plain editor scrolls by whole lines, so a note scrolled to its end never shows its
        // top line cut in half. It has no margin of its own, so that its view holds whole lines;
        // the field's owner leaves the room around it.
        auto* editor = new QPlainTextEdit;
        editor->document()->setDocumentMargin(0);
        editor->setFrameShape(QFrame::NoFrame);
        editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        editor->setTabChangesFocus(true);
        made = editor;
    } else {
        auto* editor = new QLineEdit;
        editor->setFrame(false);
        editor->setEchoMode(kind == InputField::Password ? QLineEdit::Password : QLineEdit::Normal);
        made = editor;
    }
    made->setFont(widgetFont(format));
    return made;
}

QLineEdit* asLine(QWidget& widget) {
    return qobject_cast<QLineEdit*>(&widget);
}

QPlainTextEdit& asParagraphs(QWidget& widget) {
    return dynamic_cast<QPlainTextEdit&>(widget);
}

/// The height of one line as the editor lays it out, which rounds the font's own spacing.
double lineHeight(QPlainTextEdit& editor) {
    editor.setPlainText("X");
    const double height = editor.document()
                              ->documentLayout()
                              ->blockBoundingRect(editor.document()->firstBlock())
                              .height();
    editor.clear();
    return height > 0 ? height : std::ceil(QFontMetricsF(editor.font()).lineSpacing());
}

/// A field of several lines is as tall as the whole lines that fit, so that the last line typed
/// shows whole and the view can scroll no further than that. The editor wants a pixel to spare
/// below its last line.
QSizeF shownSize(QWidget& widget, QSizeF size) {
    auto* editor = qobject_cast<QPlainTextEdit*>(&widget);
    if (!editor)
        return size;
    const double line = lineHeight(*editor);
    const double lines = std::max(1.0, std::floor((size.height() - 1) / line));
    return {size.width(), std::ceil(lines * line) + 1};
}

} // namespace

InputField::InputField(QSizeF size, const TextFormat& format, Kind kind)
    : InputField(*makeEditor(kind, format), size, format) {}

InputField::InputField(QWidget& editor, QSizeF size, const TextFormat& format)
    : WidgetObject(&editor, shownSize(editor, size)) {
    setColour(format.colour);
    const auto edited = [this] {
        if (!writing_)
            dispatch(Input::Changed);
    };
    if (auto* line = asLine(widget())) {
        connect(line, &QLineEdit::textChanged, this, edited);
        connect(line, &QLineEdit::returnPressed, this, [this] { dispatch(Input::Submitted); });
    } else {
        auto& paragraphs = asParagraphs(widget());
        connect(&paragraphs, &QPlainTextEdit::textChanged, this, edited);
        // Descenders of the line above the first whole one reach a little way down into the
        // view; the top strip stays hidden, where the first line's own glyphs never reach.
        const QSize shown = paragraphs.size();
        paragraphs.viewport()->setMask(QRegion(0, hiddenTop, shown.width(), shown.height()));
    }
}

QString InputField::text() const {
    const auto* line = asLine(widget());
    return line ? line->text() : asParagraphs(widget()).toPlainText();
}

void InputField::setText(const QString& text) {
    const QScopedValueRollback writing(writing_, true);
    if (auto* line = asLine(widget()))
        line->setText(text);
    else
        asParagraphs(widget()).setPlainText(text);
}

void InputField::setColour(Colour colour) {
    QPalette palette = widget().palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Window, Qt::transparent);
    palette.setColor(QPalette::Text, toQColor(colour));
    palette.setColor(QPalette::PlaceholderText, toQColor(colour, 0.45));
    widget().setPalette(palette);
}

void InputField::setMasked(bool masked) {
    if (auto* line = asLine(widget()))
        line->setEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
}

void InputField::setPrompt(const QString& prompt) {
    if (auto* line = asLine(widget()))
        line->setPlaceholderText(prompt);
    else
        asParagraphs(widget()).setPlaceholderText(prompt);
}

std::optional<QString> InputField::shownText() const {
    const auto* line = asLine(widget());
    return line ? line->displayText() : text();
}

QScrollBar* InputField::ownScrollBar() const {
    return asLine(widget()) ? nullptr : asParagraphs(widget()).verticalScrollBar();
}

void InputField::whenScrolled(QObject& context, std::function<void()> heard) const {
    if (asLine(widget()))
        return;
    connect(&asParagraphs(widget()), &QPlainTextEdit::updateRequest, &context,
            [heard = std::move(heard)] { heard(); });
}

} // namespace a320
