/*
 * Builds a button whose list slides down from behind a mask. setListData stores the values and has
 * createList replace the whole list; setShowList then only moves it. A pressed row writes its text
 * on the face and dispatches ON_UPDATE, and the click that completes the press puts the list away.
 */
#include "trainer/side_pages/widgets/drop_down.h"

#include "stage/tweens.h"
#include "trainer/side_pages/drawings/widgets.h"
#include "trainer/side_pages/widgets/boxed_text.h"
#include "trainer/side_pages/widgets/custom_event.h"

namespace a320 {
namespace {

constexpr auto prompt = "DIVERT";
constexpr double tallestRow = 28;
constexpr double lowestRow = 8;
constexpr double rowGap = 1;
constexpr double slideSeconds = 0.5;

} // namespace

DropDown::DropDown(QSizeF face, double listRoom) : face_(face), listRoom_(listRoom) {
    drawDropDown(*this, face);
    selectedTxt().setColour(0x000000);
    selectedTxt().showText(prompt);
}

BoxedText& DropDown::selectedTxt() const {
    return child<BoxedText>("selectedTxt");
}

void DropDown::setListData(const QStringList& values) {
    values_ = values;
    selectOff();
    selectedTxt().showText(prompt);
    createList();
}

void DropDown::createList() {
    if (list_)
        list_->parent()->destroyLater();
    auto& window = add("listMask");
    list_ = &window.add("list");
    list_->setButtonMode(true);
    // With no rows the size below would come out 1 below zero; the empty list still gives
    // setShowList something to move.
    if (values_.isEmpty())
        return;

    const auto rows = static_cast<double>(values_.size());
    // With room for 200, 10 rows get 200 / 10 - 1 = 19 each and a list 199 high; 5 rows would get
    // 39 and are held to 28.
    const double rowHeight = std::clamp(listRoom_ / rows - rowGap, lowestRow, tallestRow);
    const QSizeF size(face_.width(), rows * (rowHeight + rowGap) - rowGap);
    drawListBacking(*list_, size);
    for (int index = 0; index < values_.size(); ++index)
        addRow(index * (rowHeight + rowGap), rowHeight, values_[index]);
    window.setMask(QRectF({0, face_.height()}, size));
    // The list's lower edge meets the mask's top, so nothing shows yet. A face of 30 and a list of
    // 144 give y = -114.
    list_->setY(face_.height() - size.height());
}

void DropDown::addRow(double y, double height, const QString& value) {
    auto& row = list_->addAt<Clip>({0, y}, "listObj");
    drawListRow(row, {face_.width(), height});
    row.setChildrenTakePointer(false);
    auto& label = row.child<BoxedText>("txt");
    label.showHtml(value);

    // The choice counts from the press, so letting go outside the row only resets its look and
    // leaves the list open. The label's text() is used rather than the value, which is markup.
    row.on(Pointer::Down, this, [this, &row, &label] {
        row.gotoAndStop(2);
        selectedTxt().showText(label.text());
        dispatch(
            side_pages::CustomEvent(side_pages::CustomEvent::ON_UPDATE, {{"value", label.text()}}));
    });
    row.on(Pointer::ReleaseOutside, this, [&row] { row.gotoAndStop(1); });
    row.on(Pointer::Click, this, [this, &row] {
        row.gotoAndStop(1);
        setShowList(false);
    });
}

void DropDown::setShowList(bool show) {
    if (list_)
        Tweens::to(*list_, Tweens::Y, show ? face_.height() : -list_->height(),
                   {.time = slideSeconds});
    if (!show)
        selectedTxt().setColour(0xFFFFFF);
}

} // namespace a320
