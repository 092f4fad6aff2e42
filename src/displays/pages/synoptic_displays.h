#pragma once

#include "core/aircraft_variant.h"
#include "core/lifecycle.h"

namespace a320 {

// The system pages that are a picture and nothing more. Drills change them through their named
// children; a reset brings back only the start values of their dials.

class ApuDisplay : public Display {
public:
    ApuDisplay();
    void onCreate() override;
};

class BleedDisplay : public Display {
public:
    BleedDisplay();
    void onCreate() override;
};

class CondDisplay : public Display {
public:
    CondDisplay();
};

class CruiseDisplay : public Display {
public:
    CruiseDisplay();
    void onCreate() override;
};

class DoorDisplay : public Display {
public:
    DoorDisplay();
};

class ElecDisplay : public Display {
public:
    ElecDisplay();
    void onCreate() override;
};

class FctlDisplay : public Display {
public:
    FctlDisplay();
};

class FuelDisplay : public Display {
public:
    explicit FuelDisplay(AircraftVariant variant);
};

class HydDisplay : public Display {
public:
    HydDisplay();
    void onCreate() override;
};

class PressDisplay : public Display {
public:
    PressDisplay();
    void onCreate() override;
};

class WheelDisplay : public Display {
public:
    explicit WheelDisplay(AircraftVariant variant);
    void onCreate() override;
};

} // namespace a320
