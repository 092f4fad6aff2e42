#pragma once

#include "displays/gauges/rotary_pointer.h"

namespace a320 {

/// The pressure difference on the CRUISE page. Its tenths show in the child CABIN_PSI_0, which
/// drills may also write by themselves.
class CruiseCabinPsi : public RotaryPointer {
public:
    static constexpr auto TENTHS = "CABIN_PSI_0";

    CruiseCabinPsi();

    void setValue(double value) override;
};

/// The limit marks on the APU's EGT dial. The symbol turns through angles of its own, a little
/// different from the dial's, so `marks` makes up the difference and stands at the dial's number.
class ApuEgtLimit : public RotaryPointer {
public:
    ApuEgtLimit();

    void setValue(double value) override;

    /// Drawn as the dial's needle is.
    Sprite& marks;
};

} // namespace a320
