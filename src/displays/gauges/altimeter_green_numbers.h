#pragma once

#include "stage/clip.h"

#include <array>

namespace a320 {

class CulledSprite;

/// The drum in the altitude window: three wheels of one digit and one of the last two digits. It
/// shows no sign.
class AltimeterGreenNumbers : public Clip {
public:
    /// In feet. The radio altitude is the height above this.
    static constexpr int airfield_elevation = 200;

    /// `radioAltitude` is the readout that follows the drum while it rolls.
    explicit AltimeterGreenNumbers(TextField& radioAltitude);

    /// Jumps to an altitude.
    void setNumbers(double feet);
    /// Rolls on to an altitude.
    void updateNumbers(double feet);

private:
    struct Wheel {
        CulledSprite* strip = nullptr;
        int feetPerDigit = 0;
        int digit = 0;
    };

    void turn(Wheel& wheel, int digit, double seconds);
    void showLastDigits(int feet);
    void showRadioAltitude(double height);

    TextField& radioAltitude_;
    std::array<Wheel, 3> wheels_;
    CulledSprite* n4_ = nullptr;
};

} // namespace a320
