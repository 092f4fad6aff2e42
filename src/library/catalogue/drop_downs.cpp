/*
 * Builds the two filters and remembers what was tapped in them. A choice is held as a row number
 * and a label, apart from the rows: addScrollList looks the label up again in each new set, and
 * onChoice overwrites both. system() and refinement() read them back for the catalogue's filter.
 */
#include "library/catalogue/drop_downs.h"

#include "library/drawings/catalogue.h"
#include "library/drawings/drop_down_row.h"
#include "library/drawings/symbols.h"
#include "library/service/account_stores.h"
#include "library/touch_list/drop_down_list_item_renderer.h"

namespace a320 {
namespace {

constexpr double listOffset = 40;
constexpr double rowHeight = 40;

} // namespace

// shadow_ is declared before container_, and that order, not this list's, is the order in which
// they are added.
FilterDropDown::FilterDropDown(const QString& listName, double listHeight, const QString& heading)
    : shadow_(addAt<Shape>({0, listOffset})), container_(addAt({0, listOffset}, listName)),
      listHeight_(listHeight) {
    drawFilterDropDown(*this, heading);
    hideScrollList();
}

void FilterDropDown::setOpen(bool open) {
    shadow_.setVisible(open);
    container_.setVisible(open);
    if (!open || !list_)
        return;
    const auto chosen = std::ranges::find_if(
        rows_, [](const DropDownListItemRenderer* row) { return row->chosen(); });
    if (chosen != rows_.end())
        list_->showRow(static_cast<std::size_t>(chosen - rows_.begin()));
}

void FilterDropDown::setDisplayHeading(const QString& heading) {
    showHeading(child<TextField>("txt"), heading);
}

void FilterDropDown::addScrollList(const QStringList& labels) {
    hideScrollList();
    // Destroys the old list and its rows, leaving the pointers in rows_ dangling until they are
    // cleared.
    container_.destroyChildren();
    rows_.clear();
    auto& list = container_.add<TouchList>({}, dropDownWidth, listHeight_);
    list_ = &list;
    list.setGroundColour(dropDownGround());
    // A new catalogue may offer its systems in another order.
    const int chosen = chosenLabel_.isEmpty() ? chosenRow_ : labels.indexOf(chosenLabel_);
    // With B chosen at row 2, new labels All, B give row 1. If B is gone, the old row and label
    // stay in force with no row marked.
    if (chosen >= 0)
        chosenRow_ = chosen;
    for (int index = 0; index < labels.size(); ++index) {
        auto row = std::make_unique<DropDownListItemRenderer>();
        row->setIndex(index);
        row->setData(labels[index]);
        row->setChosen(index == chosen);
        row->setItemHeight(rowHeight);
        // Taken before the move; the row stays at the same address once the list owns it.
        rows_.push_back(row.get());
        list.addListItem(std::move(row));
    }
    frameOpenList(container_, shadow_, std::min(listHeight_, list.contentHeight()));
    list.on(ListItemEvent::ITEM_SELECTED, this, &FilterDropDown::onChoice);
}

void FilterDropDown::onChoice(const ListItemEvent& event) {
    const auto& row = dynamic_cast<const DropDownListItemRenderer&>(event.renderer);
    chosenRow_ = row.index();
    chosenLabel_ = row.data();
    for (DropDownListItemRenderer* each : rows_)
        each->setChosen(each == &row);
    setDisplayHeading(row.data());
    hideScrollList();
}

SelectSystem::SelectSystem() : FilterDropDown("systemScrollList", 329, AccountStores::allSystems) {}

std::optional<QString> SelectSystem::system() const {
    return chosenRow() == 0 ? std::nullopt : std::optional(chosenLabel());
}

SelectRefine::SelectRefine() : FilterDropDown("selectRefineList", 208, AccountStores::allDrills) {}

void SelectRefine::setRefineList(const QStringList& codes) {
    const QStringList labels{AccountStores::allDrills, "AMBER LAND ASAP", "RED LAND ASAP", "AMBER",
                             "RED"};
    // Only the number of codes counts: three give the first three labels. The row tapped is what
    // DrillFilter compares, so row 2 passes refID 1.
    addScrollList(labels.mid(0, codes.size()));
}

} // namespace a320
