/*
 * Builds a list of rows from single cells and keeps on screen the few that fit. The full list
 * stays in `rows_`, while the children are just the rows in view, which displayList rebuilds after
 * each move. A paged list moves by shifting `upDownCount_` over a fixed order; the other kind
 * keeps that index at 0 and rotates `rows_` itself, with `firstRow_` marking where the list
 * begins.
 */
#include "mcdu/fpln_list_holder.h"

#include "core/fonts.h"
#include "mcdu/drawings/screen.h"

#include <algorithm>

namespace a320 {
namespace {

void displayTextValue(TextField& field, const Record& parameters) {
    TextFormat format = field.defaultFormat();
    format.face = Fonts::named(parameters.value("font")).value_or(Fonts::SMALL).face;
    format.colour = Colours::named(parameters.value("color")).value_or(format.colour);
    field.setDefaultFormat(format);
    field.setText(parameters.value("value"));
}

} // namespace

void FplnListHolder::fmgcListElement(const QString& cellName, const Record& parameters) {
    const QString rowName = cellName.section('.', 0, 0);
    const QString fieldName = cellName.section('.', 1, 1);
    // Checked before any row is made, so a foreign cell name leaves no blank row behind.
    if (std::ranges::none_of(kind_.cells, [&](const auto& cell) { return fieldName == cell.name; }))
        return;
    if (fuelAndWind_)
        displayText(false);
    Clip* known = elemantValue_.value(rowName);
    const Clip& row = known ? *known : addRow(rowName);
    displayTextValue(row.child<TextField>(fieldName), parameters);
}

Clip& FplnListHolder::addRow(const QString& name) {
    auto& row = add<Clip>(name);
    // displayList alone decides which rows are children, so a new row waits outside.
    row.removeFromParent();
    mcduScreen::drawItems(row, kind_.cells);
    if (!kind_.paged)
        showColumns(row);
    if (rows_.empty())
        firstRow_ = &row;
    rows_.push_back(&row);
    elemantValue_[name] = &row;
    // The one extra row is for paging: with 5 rows to a page, the 6th makes hasNextPage true and
    // has to be announced, while the 7th changes nothing on the first page.
    if (std::ssize(rows_) <= upDownCount_ + kind_.listLength + 1)
        displayList();
    return row;
}

void FplnListHolder::arrowBtnAction(const QString& keyName) {
    if (kind_.paged)
        turnPage(keyName);
    else if (keyName == u"left_arrow" || keyName == u"right_arrow")
        displayText(!fuelAndWind_);
    else if (!rows_.empty())
        rotate(keyName);
}

void FplnListHolder::turnPage(const QString& keyName) {
    // With 12 rows, 5 to a page, the top index goes 0, 5, 10 and stops there, as 10 + 5 is not
    // below 12.
    if (keyName == u"up_arrow" && hasNextPage())
        upDownCount_ += kind_.listLength;
    else if (keyName == u"down_arrow" && hasPreviousPage())
        upDownCount_ -= kind_.listLength;
    else
        return;
    displayList();
}

// The list must not be empty, which arrowBtnAction checks. Up turns A B C into B C A, any other
// key into C A B.
void FplnListHolder::rotate(const QString& keyName) {
    // The iterator form, because clang cannot read the ranges one over this list.
    std::rotate(rows_.begin(), keyName == u"up_arrow" ? rows_.begin() + 1 : rows_.end() - 1,
                rows_.end());
    displayList();
}

void FplnListHolder::rewind() {
    std::rotate(rows_.begin(), std::ranges::find(rows_, firstRow_), rows_.end());
    upDownCount_ = 0;
    if (fuelAndWind_)
        displayText(false);
    displayList();
}

void FplnListHolder::displayList() {
    while (!children().empty())
        removeChild(*children().back());
    // Rows are added from the top down, because keyBeside reads the slot from a row's place among
    // the children.
    for (int slot = 0; slot < kind_.listLength && upDownCount_ + slot < std::ssize(rows_); ++slot) {
        Clip& row = *rows_[upDownCount_ + slot];
        row.setY(slot * mcduScreen::keyPitch);
        addChild(row);
    }
    if (!kind_.paged)
        parent()->child("txtFrom").setVisible(rows_.empty() || rows_.front() == firstRow_);
    dispatch(LAID_OUT);
}

void FplnListHolder::displayText(bool fuelAndWind) {
    fuelAndWind_ = fuelAndWind;
    // Rows out of view are switched too, or they would come back with the old columns.
    for (const Clip* row : rows_)
        showColumns(*row);
    parent()->child("txtSmallLine1Col3").setVisible(!fuelAndWind);
    parent()->child("txtSmallLine1Col3_1").setVisible(fuelAndWind);
}

void FplnListHolder::showColumns(const Sprite& row) const {
    for (const char* name : {"SPEED", "ALTITUDE"})
        row.child(name).setVisible(!fuelAndWind_);
    for (const char* name : {"EFOB", "WIND"})
        row.child(name).setVisible(fuelAndWind_);
}

std::optional<int> FplnListHolder::keyBeside(const QString& rowName) const {
    const auto row = std::ranges::find(children(), rowName, &DisplayObject::name);
    if (row == children().end())
        return std::nullopt;
    return kind_.firstKey + static_cast<int>(row - children().begin());
}

} // namespace a320
