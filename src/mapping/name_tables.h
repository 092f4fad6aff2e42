#pragma once

#include "mapping/mapping_row.h"

namespace a320 {

/// What a drill can command on the displays, by display id. The key "FMGC" holds the MCDU's
/// scratchpad and pages, and "ACSTATUS" belongs to no display.
class ControllableScreenObjectMapping : public MappingTable {
public:
    ControllableScreenObjectMapping();
};

/// The controls that a drill can set and wait for, by panel id. A row's property is the rule by
/// which an action on its control completes a key.
class ControllablePanelObjectMapping : public MappingTable {
public:
    /// Any finished action counts.
    static constexpr auto STATE_CHANGED = "STATE CHANGED";
    /// Only an action that leaves the control at the key's position counts.
    static constexpr auto STATE_ACHIEVED = "STATE ACHIEVED";

    ControllablePanelObjectMapping();
};

struct NameTables {
    ControllableScreenObjectMapping SCREEN_OBJECT_MAPPING;
    ControllablePanelObjectMapping PANEL_OBJECT_MAPPING;
};

} // namespace a320
