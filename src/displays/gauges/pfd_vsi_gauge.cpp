/*
 * Shows one vertical speed as a needle angle, a band colour and a counter that travels with the
 * needle. setValue() passes the same value to pointerAnimation() and boxAnimation(), and each
 * records it for itself, so either also works alone. Angles and counter heights come from the
 * scale chosen by the aircraft variant, which is why the dial class has no angles.
 */
#include "displays/gauges/pfd_vsi_gauge.h"

#include "displays/drawings/pfd.h"

namespace a320 {
namespace {

using Colours::AMBER;
using Colours::GREEN;

constexpr DialClass verticalSpeed{
    .range = {-9900, 9900},
    .angles = {},
    .bands = {{-9000, AMBER}, {-5999, GREEN}, {6000, AMBER}, {9000, AMBER}},
    .parts = {"pointer", "txt"},
    .digits = {4, 0, 25},
    .extras = {},
};

} // namespace

PfdVSIGauge::PfdVSIGauge(AircraftVariant variant)
    : RotaryPointer(verticalSpeed), scale_(VerticalSpeedScale::of(variant)) {
    pfd::drawVerticalSpeed(*this, scale_);
    child("vsiCounter").hide();
    boxAnimation(0);
}

void PfdVSIGauge::setValue(double value) {
    if (!std::isfinite(value))
        return;
    pointerAnimation(value);
    boxAnimation(value);
}

void PfdVSIGauge::pointerAnimation(double value) {
    record(value);
    if (!mcPointer_)
        return;
    mcPointer_->setRotation(scale_.needleAngle(currentValue()));
    showBandColour();
    showHundreds();
}

void PfdVSIGauge::boxAnimation(double value) {
    record(value);
    child("vsiCounter").setY(scale_.counterY(currentValue()));
}

// The counter is written from the speed itself, so a jump shows what a movement to the same speed
// would: hundreds to the nearest, and nothing below two of them.
void PfdVSIGauge::showHundreds() {
    constexpr double lowestCounted = 200;
    constexpr int mostHundreds = 99;
    const double speed = std::abs(currentValue());
    auto& counter = child("vsiCounter");
    counter.setVisible(speed >= lowestCounted);
    if (!counter.visible())
        return;
    // The speed here is already rounded to 25: 1449 is recorded as 1450, which is 14.5 hundreds
    // and shows 15.
    const int hundreds = std::min(toInt(roundHalfUp(speed / 100)), mostHundreds);
    const Align align = hundreds < 10 ? Align::Right : Align::Centre;
    tfWholeDigits_->setDefaultFormat(tfWholeDigits_->defaultFormat().aligned(align));
    tfWholeDigits_->setText(QString::number(hundreds));
}

} // namespace a320
