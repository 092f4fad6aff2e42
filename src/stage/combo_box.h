#pragma once

#include "stage/text_format.h"
#include "stage/widget_object.h"

#include <QStringList>

class QComboBox;

namespace a320 {

/// A drop-down list of labels. Announces Input::Changed when the user picks one.
class ComboBox : public WidgetObject {
public:
    ComboBox(QSizeF size, const TextFormat& format);

    /// Replaces the list and leaves nothing selected.
    void setItems(const QStringList& labels);
    QStringList items() const;
    /// Shown while nothing is selected.
    void setPrompt(const QString& prompt);

    std::optional<int> selectedIndex() const;
    /// Empty while nothing is selected.
    QString selectedLabel() const;
    /// Does not announce Input::Changed.
    void select(int index);

    std::optional<QString> shownText() const override;

private:
    QComboBox& box() const;
};

} // namespace a320
