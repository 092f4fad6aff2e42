#pragma once

#include "stage/sprite.h"

namespace a320 {

inline constexpr QSizeF drillListSize(900, 448);
inline constexpr double dropDownWidth = 252;

/// What the catalogue's `storageFullNote` says while a drill could not be saved.
inline constexpr char storageFullText[] =
    "The storage of this device is full: a drill could not be saved. Free some space, then press "
    "Download all again.";

/// The catalogue's sheet with `containerMc`, the filters, `submitBtn` and `storageFullNote`.
void drawCatalogue(Sprite& drillListMc);
/// A closed drop-down: `hitMc` and the heading `txt`.
void drawFilterDropDown(Sprite& dropDown, const QString& heading);
/// Writes a drop-down's heading, ended in an ellipsis where it is too long for the face.
void showHeading(TextField& heading, const QString& text);
/// Cuts a drop-down's list to that height and lifts it off the sheet below.
void frameOpenList(Sprite& container, Shape& shadow, double height);

} // namespace a320
