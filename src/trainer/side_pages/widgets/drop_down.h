#pragma once

#include "trainer/side_pages/widgets/switch_buttons.h"

namespace a320 {

class BoxedText;

/// The choice of a destination: a button with a list that slides out below it. A press on a row
/// announces side_pages::CustomEvent::ON_UPDATE with the row's text as `value`.
class DropDown : public SwitchButton {
public:
    /// The list never grows taller than `listRoom`: many rows are lower.
    DropDown(QSizeF face, double listRoom);

    /// Replaces the rows, which are markup, and forgets the choice.
    void setListData(const QStringList& values);
    void setShowList(bool show);
    /// Builds the list, hidden.
    void createList();

private:
    BoxedText& selectedTxt() const;
    void addRow(double y, double height, const QString& value);

    QSizeF face_;
    double listRoom_;
    QStringList values_;
    Sprite* list_ = nullptr;
};

} // namespace a320
