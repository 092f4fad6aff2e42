/*
 * Synthesises the warning sounds as functions from a time in seconds to a sample. Each Sound pairs
 * such a function with its length. The chimes share one bell, while the cavalry charge switches
 * between two pitches.
 */
#include "controls/chimes.h"

#include <numbers>

namespace a320 {
namespace {

constexpr double singleChimeSeconds = 1.0;
constexpr double repetitiveBeatSeconds = 0.32;
constexpr double cavalrySeconds = 0.6;

double tone(double hertz, double time) {
    return std::sin(2 * std::numbers::pi * hertz * time);
}

/// Rises from and returns to silence, so that neither end of a note clicks.
double gate(double time, double length) {
    constexpr double ramp = 0.004;
    // Two milliseconds into a note the gain is 0.5. Times outside the note give 0.
    return std::clamp(std::min(time, length - time) / ramp, 0.0, 1.0);
}

// The upper partials die away faster, so the strike is bright and the tail mellow. The repetitive
// chime still has about 15 percent of its level after 0.32 seconds, so it needs the gate to end
// quietly.
double bell(double time, double length, double decay) {
    constexpr double pitch = 988;
    const double partials = 0.5 * tone(pitch, time) +
                            0.16 * tone(2 * pitch, time) * std::exp(-time * 6) +
                            0.07 * tone(3 * pitch, time) * std::exp(-time * 12);
    return partials * std::exp(-time * decay) * gate(time, length);
}

double singleChime(double time) {
    return bell(time, singleChimeSeconds, 4.5);
}

double repetitiveChime(double time) {
    return bell(time, repetitiveBeatSeconds, 6);
}

/// A quick trill between two bright notes, then a breath.
double cavalryCharge(double time) {
    constexpr double noteSeconds = 0.04;
    constexpr int notes = 10;
    const int note = static_cast<int>(time / noteSeconds);
    // Ten notes fill 0.4 of the 0.6 seconds, and the rest is silence.
    if (note >= notes)
        return 0;
    const double pitch = note % 2 == 0 ? 1660 : 830;
    const double brass = 0.38 * tone(pitch, time) + 0.12 * tone(3 * pitch, time);
    // The gate closes at each note's end, which hides the jump in pitch.
    return brass * gate(time - note * noteSeconds, noteSeconds);
}

} // namespace

const Sound MasterCautionSound{"MasterCautionSound", singleChimeSeconds, singleChime};
const Sound MasterWarningSound1{"MasterWarningSound1", repetitiveBeatSeconds, repetitiveChime};
const Sound MasterWarningSound2{"MasterWarningSound2", cavalrySeconds, cavalryCharge};

} // namespace a320
