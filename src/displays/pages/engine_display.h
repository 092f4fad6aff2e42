#pragma once

#include "core/aircraft_variant.h"
#include "core/lifecycle.h"

namespace a320 {

/// The ENGINE page of the system display.
class EngineDisplay : public Display {
public:
    explicit EngineDisplay(AircraftVariant variant);

    void onCreate() override;
};

} // namespace a320
