/*
 * Lets one more child of each of two dials follow the value once the base class has recorded it.
 */
#include "displays/gauges/special_dials.h"

#include "displays/gauges/dials.h"

namespace a320 {

CruiseCabinPsi::CruiseCabinPsi() : RotaryPointer(dials::CabinPsi) {}

void CruiseCabinPsi::setValue(double value) {
    RotaryPointer::setValue(value);
    if (tfFractionDigits_)
        child<TextField>(TENTHS).setText(tfFractionDigits_->text());
}

ApuEgtLimit::ApuEgtLimit() : RotaryPointer(dials::ApuMaxEgtPointer), marks(add()) {}

void ApuEgtLimit::setValue(double value) {
    RotaryPointer::setValue(value);
    // A child's rotation adds to its parent's: with the symbol at 40 degrees and the dial's angle
    // at 45, the marks turn by 5.
    marks.setRotation(dials::ApuEgtGauge.angleOf(currentValue()) - rotation());
}

} // namespace a320
