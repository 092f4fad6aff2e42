#include "library/catalogue/drill_list_mc.h"

#include "library/drawings/catalogue.h"

namespace a320 {
namespace {

constexpr double rowHeight = 30;

} // namespace

DrillListMc::DrillListMc() : filler_([this] { measureSlice(); }) {
    drawCatalogue(*this);
    list_ = &child<Sprite>("containerMc")
                 .add<TouchList>("touchList", drillListSize.width(), drillListSize.height());
    list_->setRowMaker([this](std::size_t place) { return makeRow(place); });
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

void DrillListMc::showDrills(std::vector<ListedDrill> drills) {
    entries_.clear();
    entries_.reserve(drills.size());
    for (ListedDrill& drill : drills)
        entries_.push_back({.drill = std::move(drill)});
    measured_ = 0;
    places_.clear();
    list_->removeListItems();
    list_->filterList();
    child("emptyNote").setVisible(entries_.empty());
    measureSlice();
}

void DrillListMc::measureSlice() {
    const std::size_t end = std::min(entries_.size(), measured_ + sliceOfDrills);
    std::vector<double> heights;
    heights.reserve(end - measured_);
    for (; measured_ < end; ++measured_) {
        Entry& entry = entries_[measured_];
        entry.wrappedNameHeight = measure_.wrappedRowHeight(entry.drill);
        heights.push_back(std::max(rowHeight, entry.wrappedNameHeight));
        places_.insert(entry.drill.index, measured_);
    }
    list_->addMadeItems(heights);
    if (filled())
        filler_.stop();
    else
        filler_.start();
}

std::unique_ptr<ITouchListItemRenderer> DrillListMc::makeRow(std::size_t place) const {
    const Entry& entry = entries_.at(place);
    auto row = std::make_unique<TouchListItemRenderer>(entry.drill, entry.wrappedNameHeight);
    row->setItemHeight(rowHeight);
    row->setIndicator(entry.indicator);
    return row;
}

std::vector<ListedDrill> DrillListMc::shownDrills() const {
    std::vector<ListedDrill> drills;
    drills.reserve(entries_.size());
    for (const Entry& entry : entries_)
        drills.push_back(entry.drill);
    return drills;
}

DrillListMc::Entry* DrillListMc::entryOf(const ListedDrill& drill) {
    const auto same = [&drill](const Entry& entry) {
        return entry.drill.index == drill.index && entry.drill.name == drill.name;
    };
    if (const auto place = places_.constFind(drill.index); place != places_.cend())
        return same(entries_[*place]) ? &entries_[*place] : nullptr;
    // Not measured into the list yet.
    const auto found = std::ranges::find_if(
        entries_.begin() + static_cast<std::ptrdiff_t>(measured_), entries_.end(), same);
    return found == entries_.end() ? nullptr : &*found;
}

TouchListItemRenderer* DrillListMc::rowAt(const Entry& entry) const {
    const auto place = static_cast<std::size_t>(&entry - entries_.data());
    return dynamic_cast<TouchListItemRenderer*>(list_->rowAt(place));
}

void DrillListMc::markBusy(const ListedDrill& drill) {
    Entry* entry = entryOf(drill);
    if (!entry)
        return;
    if (entry->indicator == TouchListItemRenderer::Indicator::Hidden)
        entry->indicator = TouchListItemRenderer::Indicator::Shown;
    entry->drill.isSelected = true;
    if (TouchListItemRenderer* row = rowAt(*entry))
        row->pressHandler();
}

void DrillListMc::markEnded(const ListedDrill& drill, bool stored) {
    Entry* entry = entryOf(drill);
    if (!entry)
        return;
    entry->indicator = TouchListItemRenderer::Indicator::Removed;
    entry->drill.isSelected = stored;
    if (TouchListItemRenderer* row = rowAt(*entry)) {
        row->removeDownLoader();
        row->filterSelectedList(stored);
    }
}

} // namespace a320
