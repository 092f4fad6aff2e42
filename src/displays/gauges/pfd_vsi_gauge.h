#pragma once

#include "displays/gauges/pfd_scales.h"
#include "displays/gauges/rotary_pointer.h"

namespace a320 {

/// The PFD's vertical speed, in feet per minute: a needle on a scale that is not linear, and a
/// counter of hundreds that travels ahead of it.
class PfdVSIGauge : public RotaryPointer {
public:
    explicit PfdVSIGauge(AircraftVariant variant);

    void setValue(double value) override;
    /// The needle, the colour and the counter's text.
    void pointerAnimation(double value);
    /// The counter's place.
    void boxAnimation(double value);

private:
    void showHundreds();

    VerticalSpeedScale scale_;
};

} // namespace a320
