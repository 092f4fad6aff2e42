/*
 * Works out the path of the pilot's eye by moving a simple aircraft one video frame at a time.
 * Each flight starts a new Aircraft and picks acceleration, climb and pitch for every frame; fly
 * applies them and appends a Pose, until a speed or height ends the flight.
 */
#include "flight.h"

#include <QtMath>
#include <algorithm>

namespace a320 {
namespace {

constexpr double frameSeconds = 1.0 / videoFramesPerSecond;
// Metres per second, so 140 knots are about 72.
constexpr double knot = 0.5144;
constexpr double eyeHeight = 4.6;
/// The eye is this far ahead of the main wheels, so it rises with the nose.
constexpr double eyeArm = 14;
constexpr double takeOffAcceleration = 2.4;

/// Flies by hand, frame by frame.
struct Aircraft {
    double along = -8;
    double speed = 0;
    double wheelHeight = 0;
    double climb = 0;
    double pitch = 0;
    Flight flight;

    /// Flies one frame, easing the pitch towards a target by at most `pitchRate` degrees a second.
    void fly(double acceleration, double targetPitch = 0, double pitchRate = 3) {
        speed = std::max(0.0, speed + acceleration * frameSeconds);
        along += speed * frameSeconds;
        wheelHeight = std::max(0.0, wheelHeight + climb * frameSeconds);
        // A gap of 15 degrees would ask for 30 a second and is held to the rate; at the default 3,
        // easing begins 1.5 degrees from the target.
        pitch += std::clamp(2 * (targetPitch - pitch), -pitchRate, pitchRate) * frameSeconds;
        // The weave follows distance, not time, so a standing aircraft does not sway.
        const double weave = 0.35 * std::sin(along / 170);
        flight.push_back({along, weave - 0.5,
                          wheelHeight + eyeHeight + eyeArm * std::sin(qDegreesToRadians(pitch)),
                          pitch});
    }

    void stand(double seconds) {
        for (int frame = 0; frame < seconds * videoFramesPerSecond; ++frame)
            fly(0);
    }

    void rollUpTo(double knots) {
        stand(1);
        while (speed < knots * knot)
            fly(std::min(takeOffAcceleration, 0.8 + speed / 2));
    }
};

} // namespace

Flight takeOff() {
    Aircraft aircraft;
    aircraft.rollUpTo(140);
    while (aircraft.wheelHeight < 60) {
        if (aircraft.pitch > 8)
            aircraft.climb = std::min(12.0, aircraft.climb + 3 * frameSeconds);
        aircraft.fly(0.8, 15);
    }
    return aircraft.flight;
}

Flight rejectedTakeOff() {
    Aircraft aircraft;
    aircraft.rollUpTo(100);
    while (aircraft.speed > 0)
        aircraft.fly(-4.2, -0.7);
    aircraft.stand(2);
    return aircraft.flight;
}

Flight landing() {
    constexpr double glideSlope = 0.0524;
    constexpr double flareHeight = 9;
    Aircraft aircraft;
    aircraft.speed = 135 * knot;
    aircraft.wheelHeight = 61;
    // Starts about 864 metres before the threshold, so that the straight slope would meet the
    // ground 300 metres beyond it.
    aircraft.along = 300 - aircraft.wheelHeight / glideSlope;
    aircraft.pitch = 2.5;
    while (aircraft.wheelHeight > 0) {
        // The sink rate is full down to 9 metres, 0.6 of it at 4.5 and 0.2 at the ground. It does
        // not reach zero, so the wheels do touch down and the loop ends.
        const double share = std::min(1.0, 0.2 + 0.8 * aircraft.wheelHeight / flareHeight);
        aircraft.climb = -aircraft.speed * glideSlope * share;
        aircraft.fly(share < 1 ? -0.6 : 0, share < 1 ? 5.5 : 2.5, 1);
    }
    while (aircraft.speed > 20 * knot)
        aircraft.fly(aircraft.pitch > 1 ? -1.2 : -3, 0, 1.8);
    return aircraft.flight;
}

} // namespace a320
