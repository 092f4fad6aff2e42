#pragma once

#include "flight.h"

#include <QImage>

namespace a320 {

inline constexpr QSize videoSize(640, 360);

/// Runway 27, 3000 m by 45 m with the lights of a precision approach, seen over the glareshield.
/// The visibility is in metres.
QImage paintView(const Pose& eye, double visibility);

} // namespace a320
