#pragma once

#include "panels/panel.h"

#include <span>

namespace a320 {

/// A row of the panel registry.
struct PanelClass {
    const char* id;
    /// None for a panel that a later layer registers.
    std::unique_ptr<Panel> (*make)(PanelContext&);
    QPointF position;
};

std::span<const PanelClass> panelClasses();

} // namespace a320
