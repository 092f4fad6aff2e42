#pragma once

#include "library/catalogue/drill_filter.h"
#include "library/catalogue/drop_downs.h"
#include "library/drawings/drill_row.h"
#include "library/touch_list/touch_list_item_renderer.h"

namespace a320 {

/// The face of the catalogue: the list of drills under its two filters.
///
/// A row exists only while it is in view. The drills are measured into the list a slice a frame,
/// the first slice at once, so that no frame waits for a long catalogue.
class DrillListMc : public Sprite {
public:
    DrillListMc();

    TouchList& list() const { return *list_; }
    /// What the drop-downs say now, applied or not.
    DrillFilter chosenFilter() const;

    /// Offers each distinct entry once, in the order of first occurrence.
    void setChoices(QStringList systems, QStringList refinements);

    /// Lists these in place of the drills listed before, from the top.
    void showDrills(std::vector<ListedDrill> drills);
    /// Every drill listed, also those still to be measured into the list.
    std::vector<ListedDrill> shownDrills() const;
    /// Whether every drill listed has its place in the list.
    bool filled() const { return measured_ == drills_.size(); }

    // A drill that the filter hides is ignored. Two drills may have one name, so a drill is
    // known by its place in the catalogue.
    void markBusy(const ListedDrill& drill);
    void markEnded(const ListedDrill& drill, bool stored);

    /// Drills measured into the list each frame.
    static constexpr std::size_t sliceOfDrills = 4000;

private:
    /// What a drill's row shows beside the drill; kept apart from the drills, which come as they
    /// are.
    struct RowState {
        double wrappedNameHeight = 0;
        TouchListItemRenderer::Indicator indicator = TouchListItemRenderer::Indicator::Hidden;
    };

    void armDropDown(FilterDropDown& dropDown, FilterDropDown& other);
    void measureSlice();
    std::unique_ptr<ITouchListItemRenderer> makeRow(std::size_t place) const;
    /// The drill's place in this list.
    std::optional<std::size_t> placeOf(const ListedDrill& drill) const;
    TouchListItemRenderer* rowAt(std::size_t place) const;

    TouchList* list_ = nullptr;
    std::vector<ListedDrill> drills_;
    std::vector<RowState> rows_;
    std::size_t measured_ = 0;
    /// The place in this list of each drill measured so far, by its catalogue index.
    QHash<int, std::size_t> places_;
    /// Measures once, as the list is built again at each filter and each change of network.
    DrillRowMeasure measure_;
    FrameTicker filler_;
};

} // namespace a320
