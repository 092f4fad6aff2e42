#pragma once

#include "core/aircraft_variant.h"
#include "stage/sprite.h"

namespace a320 {

struct ControlContext;
class DisplayManager;
class PanelManager;
class SDScreenDisplayManager;

/// What all panels share. It outlives them, and a panel's constructor may only keep it.
struct PanelContext {
    AircraftVariant variant;
    PanelManager& panels;
    DisplayManager& displays;
    ControlContext& controls;
    SDScreenDisplayManager& sdPages;

    /// The flight desk.
    QPointer<Sprite> theStage;

    void initialise(Sprite& flightDesk) { theStage = &flightDesk; }
};

} // namespace a320
