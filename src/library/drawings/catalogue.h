#pragma once

#include "stage/sprite.h"

namespace a320 {

inline constexpr QSizeF drillListSize(900, 448);
inline constexpr double dropDownWidth = 252;

/// The catalogue's sheet with `containerMc`, the filters and `submitBtn`.
void drawCatalogue(Sprite& drillListMc);
/// A closed drop-down: `hitMc` and the heading `txt`.
void drawDropDown(Sprite& dropDown, const QString& heading);

} // namespace a320
