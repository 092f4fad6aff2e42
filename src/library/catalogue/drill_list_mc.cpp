/*
 * Feeds the touch list from three things kept in step: drills_, a RowState at the same position in
 * rows_, and measured_, the length of the part already handed to the list. showDrills starts all
 * of them over, and filler_ calls measureSlice until the end is reached. Rows are made on demand
 * from this state, so the marks of a download have to be written there and not just on a visible
 * row.
 */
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
        // Closing the other first keeps the two lists from being open together.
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
    drills_ = std::move(drills);
    rows_.assign(drills_.size(), {});
    measured_ = 0;
    places_.clear();
    list_->removeListItems();
    list_->filterList();
    child("emptyNote").setVisible(drills_.empty());
    // The first slice runs here; for no drills it also stops a filler_ left running by the list
    // before.
    measureSlice();
}

void DrillListMc::measureSlice() {
    // For 9000 drills the calls end at 4000, 8000 and 9000, and the third stops the ticker.
    const std::size_t end = std::min(drills_.size(), measured_ + sliceOfDrills);
    std::vector<double> heights;
    heights.reserve(end - measured_);
    for (; measured_ < end; ++measured_) {
        const ListedDrill& drill = drills_[measured_];
        rows_[measured_].wrappedNameHeight = measure_.wrappedRowHeight(drill);
        // A wrapped name 48 high gives 48, one of 22 still gets the full 30.
        heights.push_back(std::max(rowHeight, rows_[measured_].wrappedNameHeight));
        places_.insert(drill.index, measured_);
    }
    list_->addMadeItems(heights);
    if (filled())
        filler_.stop();
    else
        filler_.start();
}

std::unique_ptr<ITouchListItemRenderer> DrillListMc::makeRow(std::size_t place) const {
    const RowState& state = rows_.at(place);
    auto row = std::make_unique<TouchListItemRenderer>(drills_.at(place), state.wrappedNameHeight);
    row->setItemHeight(rowHeight);
    row->setIndicator(state.indicator);
    return row;
}

std::vector<ListedDrill> DrillListMc::shownDrills() const {
    return drills_;
}

std::optional<std::size_t> DrillListMc::placeOf(const ListedDrill& drill) const {
    const auto same = [&drill](const ListedDrill& listed) {
        return listed.index == drill.index && listed.name == drill.name;
    };
    // Once measured, the index is found by hash. If another name holds it now, as when a newer
    // list has replaced the one the download came from, the drill counts as not listed.
    if (const auto place = places_.constFind(drill.index); place != places_.cend())
        return same(drills_[*place]) ? std::optional(*place) : std::nullopt;
    // Not measured into the list yet.
    const auto found = std::ranges::find_if(
        drills_.begin() + static_cast<std::ptrdiff_t>(measured_), drills_.end(), same);
    if (found == drills_.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - drills_.begin());
}

TouchListItemRenderer* DrillListMc::rowAt(std::size_t place) const {
    return dynamic_cast<TouchListItemRenderer*>(list_->rowAt(place));
}

void DrillListMc::markBusy(const ListedDrill& drill) {
    const auto place = placeOf(drill);
    if (!place)
        return;
    RowState& state = rows_[*place];
    // Removed stays as it is, so a drill whose download has ended gets no second indicator until
    // showDrills resets the states.
    if (state.indicator == TouchListItemRenderer::Indicator::Hidden)
        state.indicator = TouchListItemRenderer::Indicator::Shown;
    drills_[*place].isSelected = true;
    if (TouchListItemRenderer* row = rowAt(*place))
        row->pressHandler();
}

void DrillListMc::markEnded(const ListedDrill& drill, bool stored) {
    const auto place = placeOf(drill);
    if (!place)
        return;
    rows_[*place].indicator = TouchListItemRenderer::Indicator::Removed;
    // Takes back the selection set by markBusy when nothing was stored.
    drills_[*place].isSelected = stored;
    if (TouchListItemRenderer* row = rowAt(*place)) {
        row->removeDownLoader();
        row->filterSelectedList(stored);
    }
}

} // namespace a320
