#pragma once

#include "displays/gauges/pfd_scales.h"
#include "driver/deck.h"
#include "stage/clip.h"

#include <algorithm>
#include <cmath>

namespace a320 {

/// What one PFD's speed scale shows, in knots.
struct PfdSpeeds {
    double speed;
    double target;
    /// The foot of the overspeed band.
    double overspeed;
    /// MANAGED or SELECTED.
    QString targetMode;
};

inline PfdSpeeds pfdSpeeds(Deck& deck, const QString& pfd) {
    auto& tape = deck.get<Sprite>("display:" + pfd + "/speed_tape");
    const auto& bug = tape.child<Clip>("speed_bug");
    const double pole = tape.child("high_speed_barbers_pole").y() + speedScale::poleFoot;
    return {speedScale::knotsAt(tape.y()), speedScale::knotsAtMark(bug.y()),
            speedScale::knotsAtMark(pole), bug.currentLabel()};
}

/// Where the overspeed band stands at that altitude in the standard atmosphere: at M 0.82, as a
/// calibrated airspeed, and never above VMO, 350 kt.
inline double overspeedAt(double feet) {
    constexpr double seaLevelKelvin = 288.15;
    constexpr double seaLevelPascal = 101325;
    constexpr double soundAtSeaLevelKnots = 661.48;
    constexpr double mach = 0.82;
    const double kelvin = seaLevelKelvin - 0.0019812 * std::min(feet, 36089.0);
    const double pascal = seaLevelPascal * std::pow(kelvin / seaLevelKelvin, 5.2559);
    const double impact = pascal * (std::pow(1 + 0.2 * mach * mach, 3.5) - 1);
    const double calibrated =
        soundAtSeaLevelKnots * std::sqrt(5 * (std::pow(impact / seaLevelPascal + 1, 2 / 7.0) - 1));
    return std::min(calibrated, 350.0);
}

} // namespace a320
