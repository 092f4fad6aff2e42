#pragma once

#include "core/aircraft_variant.h"

#include <span>

/// The measures of the PFD's moving scales. The gauges move by them and the drawings are ruled by
/// them, so the two cannot disagree.
namespace a320 {

namespace speedScale {

inline constexpr double tapeScale = 1.220673;
inline constexpr double speedTapeInitPos = -490.45;
/// The place on the tape that lies on the reference line while the tape is at rest.
inline constexpr double poincerInitPos = 544.4;
inline constexpr double zeroKnotsY = 1084.7;
inline constexpr double unitsPerKnot = 2;
/// The barber's pole has its foot this far below its origin.
inline constexpr double poleFoot = 125;
/// The ends of the numbered scale: a speed beyond them stops there.
inline constexpr int slowestLabel = 30;
inline constexpr int fastestLabel = 520;

/// In the tape's own coordinates.
constexpr double markY(double knots) {
    return zeroKnotsY - unitsPerKnot * knots;
}

constexpr double knotsAtMark(double y) {
    return (zeroKnotsY - y) / unitsPerKnot;
}

/// Where the tape stands to show that speed.
constexpr double tapeY(double knots) {
    return speedTapeInitPos + (poincerInitPos - markY(knots)) * tapeScale;
}

constexpr double knotsAt(double y) {
    return (y - tapeY(0)) / (unitsPerKnot * tapeScale);
}

constexpr double onScale(double knots) {
    return knots < 0 ? 0 : knots > fastestLabel ? fastestLabel : knots;
}

} // namespace speedScale

namespace altitudeScale {

inline constexpr int highestHightLimit = 43000;
/// The altitude, in hundreds of feet, that shows while the strip is at y 0.
inline constexpr int defaultHight = highestHightLimit / 100 - 5;
/// Per 100 ft.
inline constexpr double footPointDistance = 18.89;
inline constexpr int feetPerLabel = 500;
inline constexpr double altiTapeNumHeight = 94.45;
inline constexpr double topLabelY = -2;
inline constexpr double topMarkerY = -5.5;

/// The drum's travel per digit, and that of its last two digits per 100 ft.
inline constexpr double oneDigitMoveDist = 15.9;
inline constexpr double zeroPozN4 = 56.5;

constexpr double stripY(double feet) {
    return -(defaultHight - feet / 100) * footPointDistance;
}

constexpr double feetAt(double y) {
    return (y / footPointDistance + defaultHight) * 100;
}

} // namespace altitudeScale

namespace attitudeScale {

inline constexpr double levelY = 73;
inline constexpr double unitsPerDegreeUp = 3.3;
inline constexpr double unitsPerDegreeDown = 3.45;

constexpr double horizonY(double degrees) {
    return levelY - degrees * (degrees > 0 ? unitsPerDegreeUp : unitsPerDegreeDown);
}

} // namespace attitudeScale

/// Where the indicators stand while they have nothing to show.
namespace restPosition {

inline constexpr double fdBar = 178;
inline constexpr double glideSlope = 46;
inline constexpr double localizer = 59.3;
inline constexpr double trendUp = 279;
inline constexpr double trendDown = 82;
inline constexpr double route = -36.7;

} // namespace restPosition

inline constexpr double headingUnitsPerDegree = 1020.0 / 350;
inline constexpr double routeUnitsPerMile = 14.8;

/// The vertical speed scale, as three columns of equal length.
struct VerticalSpeedScale {
    std::span<const double> feetPerMinute;
    std::span<const double> needleAngles;
    std::span<const double> counterYs;

    static VerticalSpeedScale of(AircraftVariant variant);

    /// Both rest at the end of the scale beyond it.
    double needleAngle(double speed) const;
    double counterY(double speed) const;
};

} // namespace a320
