/*
 * Holds the tables that turn a vertical speed into a needle angle and a counter height, with a
 * narrow set for EISI and a wide one for the other variants. The columns of a set belong together
 * by index, so a speed added or removed needs its angle and height changed at the same place.
 */
#include "displays/gauges/pfd_scales.h"

#include "core/core_helper.h"

namespace a320 {
namespace {

// clang-format off
constexpr double wideSpeeds[] = {
    -6000, -5500, -5000, -4500, -4000,  -3500,  -3000, -2500,  -2000,  -1500, -1000, -500, 0,
      500,  1000,  1500,  2000,  2500,   3000,   3500,  4000,   4500,   5000,  5500, 6000};
// The needle turns 35 degrees for the first 500 feet per minute up, but 1 degree for the last 500.
constexpr double wideAngles[] = {
      109,   110,   111,   112,   113,    114,    115,   116,    117,    120,   125,  145, 180,
      215,   235,   240,   242,   243,    244,    245,   246,    247,    248,   249,  250};
constexpr double wideCounterYs[] = {
    159.5, 156.5,   154, 151.5,   150,  146.5,    144,   142,    140,    129,   119,   96, 75,
       39,    15,     5,    -5, -7.35,  -9.65, -12.25, -14.55,   -17, -19.45, -21.85, -25};

constexpr double narrowSpeeds[]    = {-2000, -1500, -1000, -500,   0, 500, 1000, 1500, 2000};
constexpr double narrowAngles[]    = {  117,   120,   125,  145, 180, 215,  235,  240,  244};
constexpr double narrowCounterYs[] = {  144,   136,   124,   98,  75,  36,   10,   -2,  -14};
// clang-format on

} // namespace

VerticalSpeedScale VerticalSpeedScale::of(AircraftVariant variant) {
    if (variant == AircraftVariant::EISI)
        return {narrowSpeeds, narrowAngles, narrowCounterYs};
    return {wideSpeeds, wideAngles, wideCounterYs};
}

double VerticalSpeedScale::needleAngle(double speed) const {
    // 250 lies halfway between 0 and 500, so the angle is 197.5 in both sets.
    return CoreHelper::xyLinearInterpolation(speed, feetPerMinute, needleAngles, true);
}

double VerticalSpeedScale::counterY(double speed) const {
    return CoreHelper::xyLinearInterpolation(speed, feetPerMinute, counterYs, true);
}

} // namespace a320
