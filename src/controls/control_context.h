#pragma once

#include "core/aircraft_variant.h"

#include <functional>

namespace a320 {

class CursorManager;
class SoundPlayer;

/// What all controls share. It outlives them.
struct ControlContext {
    AircraftVariant variant;
    CursorManager& cursors;
    SoundPlayer& sounds;
    /// While it holds, releasing a push-button never unlights it.
    std::function<bool()> debugControlsMode = [] { return false; };
};

} // namespace a320
