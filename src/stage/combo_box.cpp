#include "stage/combo_box.h"

#include "stage/typefaces.h"

#include <QComboBox>

namespace a320 {

ComboBox::ComboBox(QSizeF size, const TextFormat& format) : WidgetObject(new QComboBox, size) {
    box().setFont(widgetFont(format));
    // A plain list below the box: the menu-like one would be as tall as the screen.
    box().setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; color: %1; }")
                            .arg(toQColor(format.colour).name()));
    // Few enough to stay on the stage when the box is near its bottom edge.
    box().setMaxVisibleItems(6);
    connect(&box(), &QComboBox::activated, this, [this] { dispatch(Input::Changed); });
}

void ComboBox::setItems(const QStringList& labels) {
    box().clear();
    box().addItems(labels);
    box().setCurrentIndex(-1);
}

QStringList ComboBox::items() const {
    QStringList labels;
    for (int index = 0; index < box().count(); ++index)
        labels.append(box().itemText(index));
    return labels;
}

void ComboBox::setPrompt(const QString& prompt) {
    box().setPlaceholderText(prompt);
}

std::optional<int> ComboBox::selectedIndex() const {
    const int index = box().currentIndex();
    return index >= 0 ? std::optional(index) : std::nullopt;
}

QString ComboBox::selectedLabel() const {
    return box().currentText();
}

void ComboBox::select(int index) {
    box().setCurrentIndex(index);
}

std::optional<QString> ComboBox::shownText() const {
    return selectedIndex() ? selectedLabel() : box().placeholderText();
}

QComboBox& ComboBox::box() const {
    return static_cast<QComboBox&>(widget());
}

} // namespace a320
