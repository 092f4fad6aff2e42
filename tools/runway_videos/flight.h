#pragma once

#include <vector>

namespace a320 {

inline constexpr int videoFramesPerSecond = 25;

/// Where the pilot's eye is. Metres from the threshold, from the centre line and above the ground.
struct Pose {
    double along = 0;
    double across = 0;
    double height = 0;
    /// Degrees, nose up.
    double pitch = 0;
};

/// One pose for each frame of a video.
using Flight = std::vector<Pose>;

Flight takeOff();
/// Given up at 100 knots.
Flight rejectedTakeOff();
/// From 200 feet to taxi speed.
Flight landing();

} // namespace a320
