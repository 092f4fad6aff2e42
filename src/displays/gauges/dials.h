/*
 * Describes each dial as compile-time data, so that a new kind needs a row here and not a class.
 * Rows are filled by position and must follow the member order of DialClass. For the needle,
 * angleOf() takes the needle span if one is given, else the range, and maps it onto the angles.
 * EngineEgtGauge1 thus reaches its end angle at 800, though its range runs on to 1200. Bands are
 * listed by rising threshold, because each holds until the next begins.
 */
#pragma once

#include "core/colours.h"
#include "displays/gauges/dial_class.h"

/// The dials and digit readouts of the screens. See drawings/dial_kit.h for placing one.
namespace a320::dials {

using Colours::AMBER, Colours::GREEN, Colours::RED;
using Donut = DialClass::Donut;

// A band without it is steady. CabinAlt pulses at -8800 and, as its first band also holds below,
// at anything lower; from -8799 it is steady green until 8801.
inline constexpr auto PULSING = DialClass::DISPLAY_COLOUR_PULSING;

// Both ends are not a number, so given() is false. Test with given() and not by comparison, since
// such a value is not even equal to itself.
inline constexpr Span NO_ANGLES;
// Spans 170.5 degrees, not 180, and its middle is 4.25: EngineFFGauge points there at 1500 of
// 3000. A change here turns the needles of many rows, and the amber line of EngineEgtGauge1 with
// them.
inline constexpr Span HALF_TURN{-81, 89.5};

// In a row this name means the whole set of parts; the qualified one inside the braces is just the
// needle's name. Both text parts stay null.
inline constexpr DialClass::Parts SYMBOL{DialClass::Parts::SYMBOL};
// A needle without text. Its one row maps 0 to 90 onto the same angles, so a value of 45 stands at
// 45 degrees.
inline constexpr DialClass::Parts NEEDLE{"pointer"};
// The fraction part stays null, so rows with these parts keep 0 fraction digits. The step still
// applies: CabinAlt rounds 8812 to 8800, the nearest 50.
inline constexpr DialClass::Parts DIAL{"pointer", "txt1"};
// Rows with these parts need at least one fraction digit to fill the second text. Rounding takes
// two stages: EngineOilQuantityGauge turns 12.34 into 12.3, then with its step of 0.5 into 12.5.
inline constexpr DialClass::Parts DIAL_FRACTION{"pointer", "txt1", "txt2"};
// The needle has another instance name here than in DIAL, so the two sets cannot be swapped
// without renaming the drawn part. FuelBox spells out its own parts because its text is named
// differently too.
inline constexpr DialClass::Parts READOUT{"pointer0", "txt1"};
// Also serves the distances, which have no needle angles. Its rows all keep one fraction digit and
// a step of 0.1, so 4.97 is rounded to 5.0.
inline constexpr DialClass::Parts READOUT_FRACTION{"pointer0", "txt1", "txt2"};

// Columns: range, needle angles, bands, parts, digits (whole, fraction, step), extras.
// clang-format off

// Engines
inline constexpr DialClass
    EngineEprGauge{{0.9, 1.6}, {-98, 98}, {{0.9, GREEN}, {1, GREEN}, {1.6, GREEN, PULSING}},
        DIAL_FRACTION, {3, 3, 0.001}, {.needleSpan = {1, 1.6}, .donut = Donut::ByAngle}},
    EngineN1Gauge1{{0, 120}, {-87, 121}, {{0, GREEN}, {100, AMBER}, {105, RED}},
        DIAL_FRACTION, {3, 1, 0.1}, {.donut = Donut::ByValue}},
    EngineN1Gauge2{{0, 117}, {-99, 114},
        {{0, GREEN}, {20, GREEN}, {100, AMBER}, {104, RED}, {114, RED}},
        DIAL_FRACTION, {3, 1, 0.1}, {.donut = Donut::ByAngle}},
    // Its amber line turns as its needle does.
    EngineEgtGauge1{{0, 1200}, HALF_TURN, {{0, GREEN}, {635, AMBER}, {650, RED}},
        DIAL, {4}, {.needleSpan = {0, 800}, .amberAngles = HALF_TURN}},
    EngineEgtGauge2{{0, 1200}, {-58, 125}, {{0, GREEN}, {915, AMBER}, {950, RED}},
        DIAL, {4}, {.needleSpan = {0, 1000}, .amberAngles = {-86, 88}}},
    EngineN2Gauge{{0, 120}, HALF_TURN, {{0, GREEN}, {105, RED}, {120, RED}},
        READOUT_FRACTION, {3, 1, 0.1}, {}},
    EngineFFGauge{{0, 3000}, HALF_TURN, {{0, GREEN}, {1500, GREEN}, {3000, GREEN}},
        READOUT, {4, 0, 20}, {}},
    EngNacelleTemp{{0, 500}, NO_ANGLES, {{0, GREEN}, {240, GREEN, PULSING}},
        READOUT, {3}, {}},
    EngOilTempGauge{{0, 200}, HALF_TURN, {{0, GREEN}, {140, GREEN, PULSING}, {155, AMBER}},
        READOUT, {3}, {}},
    EngVibrationGauge{{0, 10}, HALF_TURN, {{0, GREEN}, {5, GREEN, PULSING}, {10, GREEN, PULSING}},
        READOUT_FRACTION, {2, 1, 0.1}, {}},
    EngineOilPressureGauge1{{0, 300}, {-85, 89}, {{0, RED}, {60, AMBER}, {80, GREEN}},
        DIAL, {3, 0, 0.5}, {}},
    EngineOilPressureGauge2{{0, 100}, {-57, 124},
        {{0, RED}, {13, GREEN}, {90, GREEN, PULSING}, {100, GREEN, PULSING}},
        DIAL, {3}, {}},
    EngineOilQuantityGauge{{0, 25}, {-86, 72}, {{0, GREEN}, {12, GREEN}, {25, GREEN}},
        DIAL_FRACTION, {2, 1, 0.5}, {}};

// Bleed air
inline constexpr DialClass
    BleedEngPrecoolerPRGauge{{0, 200}, HALF_TURN, {{0, AMBER}, {4, GREEN}, {57, AMBER}},
        READOUT, {3}, {}},
    BleedEngPrecoolerTempGauge{{0, 400}, HALF_TURN, {{0, AMBER}, {150, GREEN}, {290, AMBER}},
        READOUT, {3}, {}},
    BleedPackCompressorOutletTempGauge{{0, 300}, HALF_TURN,
        {{0, GREEN}, {230, AMBER}, {300, AMBER}},
        READOUT, {3}, {}},
    BleedPackOutletTempGauge{{0, 200}, HALF_TURN, {{0, GREEN}, {90, AMBER}, {200, AMBER}},
        READOUT, {3}, {}},
    BleedPackGauge{{0, 100}, {-60.3, 59.7}, {}, SYMBOL, {}, {}};

// Generators and APU
inline constexpr DialClass
    GenFrequencyGauge{{0, 500}, HALF_TURN, {{0, AMBER}, {390, GREEN}, {500, AMBER}},
        READOUT, {3}, {}},
    GenLoadGauge{{0, 150}, HALF_TURN, {{0, GREEN}, {100, AMBER}, {150, AMBER}},
        READOUT, {3}, {}},
    GenVoltageGauge{{0, 200}, HALF_TURN, {{0, AMBER}, {110, GREEN}, {120, AMBER}},
        READOUT, {3}, {}},
    ApuN1Gauge{{0, 120}, {-18, 148}, {{0, GREEN}, {102, AMBER}, {107, RED}},
        READOUT, {3}, {}},
    ApuEgtGauge{{0, 1000}, {-23, 131.8}, {{0, GREEN}, {300, GREEN}, {1000, GREEN}},
        READOUT, {4, 0, 5}, {.needleSpan = {300, 1000}}},
    ApuMaxEgtPointer{{300, 1100}, {-1, 185}, {}, SYMBOL, {4}, {}};

// Cabin pressure
inline constexpr DialClass
    CabinAlt{{-10000, 40000}, {-87, 87},
        {{-8800, GREEN, PULSING}, {-8799, GREEN}, {8801, GREEN, PULSING}, {9551, RED, PULSING}},
        DIAL, {5, 0, 50}, {.needleSpan = {-10000, 10000}, .valueLimit = false}},
    // Below zero outside the cabin, as on the PRESS page.
    CabinPsi{{-1, 10}, HALF_TURN, {{0, GREEN}, {5, GREEN}, {10, GREEN}},
        READOUT_FRACTION, {2, 1, 0.1}, {}},
    CabinVs{{-2000, 2000}, {-87, 87},
        {{-1750, GREEN, PULSING}, {-1749, GREEN}, {1749, GREEN, PULSING}},
        DIAL, {5, 0, 100}, {.valueLimit = false}},
    // A cabin below the airfield shows its sign, and the needle turns below the 0 of the scale
    // at the scale's own rate, as on the CRUISE page.
    PressALTGauge{{-10000, 40000}, {-32 - 178.0 / 11, 146},
        {{-10000, GREEN}, {8500, GREEN, PULSING}, {9550, RED}},
        DIAL, {5, 0, 50}, {.needleSpan = {-1000, 11000}}},
    PressPSIGauge{{-1, 10}, {-33, 148}, {{-1, AMBER}, {-0.4, GREEN}, {8.5, AMBER}},
        DIAL_FRACTION, {2, 1, 0.1}, {.needleSpan = {-1, 9.46}}},
    PressVSGauge{{-2000, 2000}, {-87, 87},
        {{-1750, GREEN, PULSING}, {-1749, GREEN}, {1749, GREEN, PULSING}},
        DIAL, {4, 0, 100}, {.valueLimit = false}},
    PressOutflowValuePositionGauge{{0, 90}, {0, 90}, {{0, GREEN}, {45, GREEN}, {90, GREEN}},
        NEEDLE, {}, {}};

// Hydraulics, brakes, fuel and plain pointers
inline constexpr DialClass
    HydGenGauge{{0, 4000}, HALF_TURN, {{0, AMBER}, {1450, GREEN}, {4000, GREEN}},
        READOUT, {4, 0, 50}, {}},
    WheelTempGauge{{0, 1000}, HALF_TURN, {{0, GREEN}, {300, AMBER}, {1000, AMBER}},
        READOUT, {4, 0, 5}, {}},
    FuelBox{{0, 9999}, NO_ANGLES, {{0, GREEN, PULSING}, {9999, GREEN, PULSING}},
        {"pointer0", "txt"}, {4}, {}},
    Pointer2Gauge{{0, 950}, HALF_TURN, {{0, GREEN}, {700, AMBER}, {750, RED}}, SYMBOL, {}, {}},
    MeterGauge{{0, 100}, {-40, 40}, {}, SYMBOL, {}, {}};

// Distances: see DistanceReadout
inline constexpr DialClass
    ILS_DME{{0, 30}, NO_ANGLES, {}, READOUT_FRACTION, {3, 1, 0.1}, {}},
    NdDme{{0, 150}, NO_ANGLES, {}, READOUT_FRACTION, {3, 1, 0.1}, {}};

// clang-format on

} // namespace a320::dials
