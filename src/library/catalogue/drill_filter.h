#pragma once

#include "core/number.h"
#include "library/service/drill_record.h"

#include <optional>

namespace a320 {

/// Which drills the catalogue lists. A default-made filter passes all.
struct DrillFilter {
    std::optional<QString> system;
    /// The row of the refinement drop-down: 0 for all, else the refinement code plus one.
    int refinement = 0;

    bool passes(const ListedDrill& drill) const {
        return (!system || *system == drill.system) &&
               (refinement == 0 || refinement - 1 == toNumber(drill.refID));
    }
};

} // namespace a320
