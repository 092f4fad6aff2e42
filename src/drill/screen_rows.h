#pragma once

#include "drill/drill_context.h"

namespace a320 {

/// The screen table's entry for a display; nothing for any other key.
MappingEntry* displayEntry(const DrillContext& context, const QString& key);

/// Binds an entry to its display. A display that was not in view is left hidden.
void initialiseScreenObjectData(const DrillContext& context, MappingEntry& entry);

} // namespace a320
