#include "stage/input_field.h"

#include "stage/typefaces.h"

#include <QLineEdit>
#include <QScopedValueRollback>
#include <QTextEdit>

namespace a320 {
namespace {

QWidget* makeEditor(InputField::Kind kind) {
    if (kind == InputField::Paragraphs) {
        auto* editor = new QTextEdit;
        editor->setAcceptRichText(false);
        editor->setFrameShape(QFrame::NoFrame);
        editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        editor->setTabChangesFocus(true);
        return editor;
    }
    auto* editor = new QLineEdit;
    editor->setFrame(false);
    editor->setEchoMode(kind == InputField::Password ? QLineEdit::Password : QLineEdit::Normal);
    return editor;
}

QLineEdit* asLine(QWidget& widget) {
    return qobject_cast<QLineEdit*>(&widget);
}

QTextEdit& asParagraphs(QWidget& widget) {
    return dynamic_cast<QTextEdit&>(widget);
}

} // namespace

InputField::InputField(QSizeF size, const TextFormat& format, Kind kind)
    : WidgetObject(makeEditor(kind), size) {
    widget().setFont(widgetFont(format));
    setColour(format.colour);
    const auto edited = [this] {
        if (!writing_)
            dispatch(Input::Changed);
    };
    if (auto* line = asLine(widget())) {
        connect(line, &QLineEdit::textChanged, this, edited);
        connect(line, &QLineEdit::returnPressed, this, [this] { dispatch(Input::Submitted); });
    } else {
        connect(&asParagraphs(widget()), &QTextEdit::textChanged, this, edited);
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

} // namespace a320
