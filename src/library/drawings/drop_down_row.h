#pragma once

#include "stage/sprite.h"

namespace a320 {

/// The colour behind an open drop-down's rows, seen where a pull stretches the list.
Colour dropDownGround();
/// A choice of an open drop-down, in the dark of the account screens' other controls: the
/// `label` field at first, then its ground, separator, highlight and the mark of the chosen one.
void drawDropDownRow(Sprite& row);
/// The height of a row of that size that shows the whole label: taller for a label that wraps.
double dropDownRowHeight(const QString& label, QSizeF size);
void drawDropDownRowState(Sprite& row, QSizeF size, bool lit, bool chosen);

} // namespace a320
