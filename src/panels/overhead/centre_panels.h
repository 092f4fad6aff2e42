#pragma once

#include "panels/set_up.h"

namespace a320 {

void drawFirePanel(Panel& panel);
void setUpFirePanel(Panel& panel);
using FirePanel = ConfiguredPanel<drawFirePanel, setUpFirePanel>;

void drawHydPanel(Panel& panel);
void setUpHydPanel(Panel& panel);
using HydPanel = ConfiguredPanel<drawHydPanel, setUpHydPanel>;

void drawFuelPanel(Panel& panel);
void setUpFuelPanel(Panel& panel);
using FuelPanel = ConfiguredPanel<drawFuelPanel, setUpFuelPanel>;

void drawAirCondPanel(Panel& panel);
void setUpAirCondPanel(Panel& panel);
using AirCondPanel = ConfiguredPanel<drawAirCondPanel, setUpAirCondPanel>;

/// The scale of the LDG ELEV knob: degrees from AUTO, and the feet at its two ends.
struct LandingElevation {
    static constexpr double sweep = 260;
    static constexpr double lowest = -2500;
    static constexpr double highest = 14000;
    /// A degree would move it some 63 ft, and skip elevations, because a key counts from its own
    /// figure to less than 61 ft above. Half a degree is about 32 ft.
    static constexpr double step = 0.5;
};

/// The front of the overhead: anti-ice, cabin pressure, the lights, the APU and the signs.
void drawServicesPanel(Panel& panel);
void setUpServicesPanel(Panel& panel);
using ServicesPanel = ConfiguredPanel<drawServicesPanel, setUpServicesPanel>;

} // namespace a320
