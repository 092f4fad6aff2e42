#pragma once

#include "mapping/mapping_row.h"

namespace a320 {

// Binding passes over rows of other variants, and leaves a row unbound when its object is missing.

/// Finds each object among the display's children, or failing that further down.
void bindScreenRows(std::vector<MappingRow>& rows, const Sprite& display, const QString& variant);

/// Finds each object among the direct children of a panel or an MCDU page. Gives the objects of
/// the rows that were not bound before.
std::vector<DisplayObject*> bindChildRows(std::vector<MappingRow>& rows, const Sprite& holder,
                                          const QString& variant);

} // namespace a320
