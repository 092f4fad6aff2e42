#pragma once

#include "core/aircraft_variant.h"
#include "core/lifecycle.h"

namespace a320 {

class RotaryPointer;

/// The engine and warning display.
class EwdDisplay : public Display {
public:
    explicit EwdDisplay(AircraftVariant variant);

    /// Puts the start values back and empties the text area.
    void onCreate() override;

    /// The dial whose donut follows the thrust lever of engine 1 or 2: EPR if there is one, else
    /// N1.
    RotaryPointer& thrustGauge(int engine) const;
};

} // namespace a320
