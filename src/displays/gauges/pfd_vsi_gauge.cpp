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

// Between whole hundreds, and at 100 itself, the counter stays as it was.
void PfdVSIGauge::showHundreds() {
    const int speed = toInt(std::abs(currentValue())) % 10000;
    if (speed == 0) {
        child("vsiCounter").hide();
    } else if (speed >= 200 && speed % 100 == 0) {
        const Align align = speed < 1000 ? Align::Right : Align::Centre;
        tfWholeDigits_->setDefaultFormat(tfWholeDigits_->defaultFormat().aligned(align));
        tfWholeDigits_->setText(QString::number(speed / 100));
        child("vsiCounter").show();
    }
}

} // namespace a320
