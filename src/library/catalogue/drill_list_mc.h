#pragma once

#include "library/catalogue/drill_filter.h"
#include "library/catalogue/drop_downs.h"
#include "library/touch_list/touch_list_item_renderer.h"

namespace a320 {

/// The face of the catalogue: the list of drills under its two filters.
class DrillListMc : public Sprite {
public:
    DrillListMc();

    TouchList& list() const { return *list_; }
    /// What the drop-downs say now, applied or not.
    DrillFilter chosenFilter() const;

    /// Offers each distinct entry once, in the order of first occurrence.
    void setChoices(QStringList systems, QStringList refinements);

    void removeRows();
    void addRow(const ListedDrill& drill);
    std::vector<ListedDrill> shownDrills() const;
    /// Null when the filter hides that drill.
    TouchListItemRenderer* rowOf(const ListedDrill& drill) const;

private:
    void armDropDown(FilterDropDown& dropDown, FilterDropDown& other);

    TouchList* list_ = nullptr;
    std::vector<TouchListItemRenderer*> allDrillArr_;
    /// Measured once, as the list is built again at each filter and each change of network.
    QHash<QString, double> wrappedNameHeights_;
};

} // namespace a320
