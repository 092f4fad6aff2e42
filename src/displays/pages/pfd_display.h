#pragma once

#include "core/lifecycle.h"

namespace a320 {

class AirData;
class DisplayManager;

/// A primary flight display. It passes what its tapes show on to its pilot's air data.
class PfdDisplay : public Display {
public:
    explicit PfdDisplay(DisplayManager& displays);

    /// Puts the altitude and the vertical speed to zero, and its pilot's air data to what the
    /// tapes show. All else stays as the last drill left it.
    void onCreate() override;

    double math_IAS() const;
    double math_ALT() const;

private:
    /// None for a PFD of no pilot.
    AirData* sideAirData() const;
    void eventDispatch(const Event& event);

    DisplayManager& displays_;
};

} // namespace a320
