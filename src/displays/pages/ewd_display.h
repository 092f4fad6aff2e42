#pragma once

#include "core/aircraft_variant.h"
#include "core/lifecycle.h"

namespace a320 {

/// The engine and warning display.
class EwdDisplay : public Display {
public:
    explicit EwdDisplay(AircraftVariant variant);

    /// Puts the start values back and empties the text area.
    void onCreate() override;
};

} // namespace a320
