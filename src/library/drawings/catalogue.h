#pragma once

#include "stage/sprite.h"

namespace a320 {

inline constexpr QSizeF drillListSize(900, 448);
inline constexpr double dropDownWidth = 252;

/// The catalogue's sheet with `containerMc`, the filters and `submitBtn`.
/// What the catalogue's storage note says when a drill could not be saved.
inline constexpr char storageFullText[] =
    "Storage full: a drill could not be saved. Free some space, then Download all again";

void drawCatalogue(Sprite& drillListMc);
/// A closed drop-down: `hitMc` and the heading `txt`.
void drawFilterDropDown(Sprite& dropDown, const QString& heading);
/// Cuts a drop-down's list to that height and lifts it off the sheet below.
void frameOpenList(Sprite& container, Shape& shadow, double height);

} // namespace a320
