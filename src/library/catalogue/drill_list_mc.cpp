#include "library/catalogue/drill_list_mc.h"

#include "library/drawings/catalogue.h"
#include "library/drawings/drill_row.h"

namespace a320 {
namespace {

constexpr double rowHeight = 30;

} // namespace

DrillListMc::DrillListMc() {
    drawCatalogue(*this);
    list_ = &child<Sprite>("containerMc")
                 .add<TouchList>("touchList", drillListSize.width(), drillListSize.height());
    auto& systems = child<SelectSystem>("selectSystem");
    auto& refinements = child<SelectRefine>("refineSearch");
    armDropDown(systems, refinements);
    armDropDown(refinements, systems);
}

void DrillListMc::armDropDown(FilterDropDown& dropDown, FilterDropDown& other) {
    dropDown.child("hitMc").on(Pointer::Click, this, [&dropDown, &other] {
        other.hideScrollList();
        if (dropDown.isOpen())
            dropDown.hideScrollList();
        else
            dropDown.showScrollList();
    });
}

DrillFilter DrillListMc::chosenFilter() const {
    return {child<SelectSystem>("selectSystem").system(),
            child<SelectRefine>("refineSearch").refinement()};
}

void DrillListMc::setChoices(QStringList systems, QStringList refinements) {
    systems.removeDuplicates();
    refinements.removeDuplicates();
    child<SelectSystem>("selectSystem").setSystemList(systems);
    child<SelectRefine>("refineSearch").setRefineList(refinements);
}

void DrillListMc::removeRows() {
    allDrillArr_.clear();
    list_->removeListItems();
    list_->filterList();
    child("emptyNote").show();
}

void DrillListMc::addRow(const ListedDrill& drill) {
    auto known = wrappedNameHeights_.constFind(drill.name);
    if (known == wrappedNameHeights_.cend())
        known = wrappedNameHeights_.insert(drill.name, wrappedNameHeight(drill));
    auto row = std::make_unique<TouchListItemRenderer>(drill, *known);
    row->setItemHeight(rowHeight);
    allDrillArr_.push_back(row.get());
    list_->addListItem(std::move(row));
    child("emptyNote").hide();
}

std::vector<ListedDrill> DrillListMc::shownDrills() const {
    std::vector<ListedDrill> drills;
    for (const TouchListItemRenderer* row : allDrillArr_)
        drills.push_back(row->drill());
    return drills;
}

TouchListItemRenderer* DrillListMc::rowOf(const ListedDrill& drill) const {
    // Two drills may have one name.
    const auto row = std::ranges::find_if(allDrillArr_, [&drill](const auto* shown) {
        return shown->drill().index == drill.index && shown->drill().name == drill.name;
    });
    return row == allDrillArr_.end() ? nullptr : *row;
}

} // namespace a320
