#pragma once

#include "core/aircraft_variant.h"
#include "core/lifecycle.h"

namespace a320 {

/// The permanent strip under the system pages: temperatures, the UTC clock and the gross weight.
class BottomDisplay : public Display {
public:
    explicit BottomDisplay(AircraftVariant variant);

    /// Starts the clock.
    void onCreate() override { clock_.restart(); }
    /// Shows the time.
    void refresh();

private:
    Timer clock_;
};

} // namespace a320
