#pragma once

#include "core/lifecycle.h"

#include <span>

namespace a320 {

class DisplayManager;

/// A row of the display registry.
struct DisplayClass {
    /// Where showing puts the display. A PFD or ND stays where its group has put it.
    enum class Holder { Ewd, Sd, Own };

    const char* id;
    std::unique_ptr<Display> (*make)(DisplayManager&);
    Holder holder;
};

std::span<const DisplayClass> displayClasses();

} // namespace a320
