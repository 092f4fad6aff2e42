#include "displays/gauges/altimeter_green_numbers.h"

#include "core/core_helper.h"
#include "displays/drawings/pfd.h"
#include "stage/culled_sprite.h"
#include "stage/tweens.h"

namespace a320 {
namespace {

using altitudeScale::oneDigitMoveDist;

constexpr double slideSeconds = 0.5;
constexpr double highestRadioAltitude = 2500;

struct RadioBand {
    double from;
    double step;
    Colour colour;
    double size;
};

constexpr RadioBand radioBands[] = {
    {400, 10, 0x00F556, 11},
    {50, 10, 0xFF9900, 13},
    {5, 5, 0xFF9900, 13},
    {0, 1, 0xFF9900, 13},
};

int digitsOf(double feet) {
    return toInt(roundHalfUp(std::abs(feet)));
}

/// Leading zeros are blank, but for that of the hundreds.
bool reaches(int feet, int feetPerDigit) {
    return feetPerDigit == 100 || feet >= feetPerDigit;
}

void place(CulledSprite& strip, double y) {
    strip.setY(y);
    strip.paintOnly(centred({0, -y}, 1, 2 * pfd::drumReach));
}

} // namespace

AltimeterGreenNumbers::AltimeterGreenNumbers(TextField& radioAltitude)
    : radioAltitude_(radioAltitude) {
    pfd::drawAltitudeDrum(*this);
    wheels_ = {Wheel{findDescendant<CulledSprite>("n3"), 100},
               Wheel{findDescendant<CulledSprite>("n2"), 1000},
               Wheel{findDescendant<CulledSprite>("n1"), 10000}};
    n4_ = findDescendant<CulledSprite>("n4");
}

void AltimeterGreenNumbers::setNumbers(double feet) {
    // The radio altitude agrees with the drum from the start, not only once the altitude moves.
    showRadioAltitude(roundHalfUp(feet) - airfield_elevation);
    const int shown = digitsOf(feet);
    for (Wheel& wheel : wheels_) {
        wheel.strip->setVisible(reaches(shown, wheel.feetPerDigit));
        turn(wheel, shown / wheel.feetPerDigit % 10, 0);
    }
    showLastDigits(shown);
}

void AltimeterGreenNumbers::updateNumbers(double feet) {
    showRadioAltitude(roundHalfUp(feet) - airfield_elevation);
    const int shown = digitsOf(feet);
    for (Wheel& wheel : wheels_) {
        wheel.strip->setVisible(reaches(shown, wheel.feetPerDigit));
        const int digit = shown / wheel.feetPerDigit % 10;
        if (!wheel.strip->visible() || digit == wheel.digit)
            continue;
        // The wheel has a second zero beside its nine, so that it never spins the long way round.
        if (wheel.digit == 0 && digit == 9)
            place(*wheel.strip, 10 * oneDigitMoveDist);
        else if (wheel.digit == 9 && digit == 0)
            place(*wheel.strip, 0);
        turn(wheel, digit, slideSeconds);
    }
    showLastDigits(shown);
}

void AltimeterGreenNumbers::turn(Wheel& wheel, int digit, double seconds) {
    CulledSprite& strip = *wheel.strip;
    wheel.digit = digit;
    Tweens::to(strip, Tweens::Y, digit * oneDigitMoveDist,
               {.time = seconds, .ease = Ease::OutQuad, .onUpdate = [&strip] {
                    place(strip, strip.y());
                }});
}

void AltimeterGreenNumbers::showLastDigits(int feet) {
    place(*n4_, feet % 100 * altitudeScale::zeroPozN4 / 100);
}

// Below the airfield the wheels are on the ground: a height below it reads 0, never the last
// height read on the way down.
void AltimeterGreenNumbers::showRadioAltitude(double aboveField) {
    const double height = std::max(aboveField, 0.0);
    if (height > highestRadioAltitude) {
        radioAltitude_.hide();
        return;
    }
    for (const RadioBand& band : radioBands) {
        if (height >= band.from) {
            radioAltitude_.setDefaultFormat(
                radioAltitude_.defaultFormat().in(band.colour).sized(band.size));
            radioAltitude_.setText(toText(CoreHelper::roundToNearest(band.step, height)));
            radioAltitude_.show();
            return;
        }
    }
}

} // namespace a320
