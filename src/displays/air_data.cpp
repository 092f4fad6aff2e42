/*
 * Derives temperatures, Mach number and speeds from airspeed and altitude, and writes them to the
 * pilot's displays. Each setter stores its input and rewrites all readouts, skipping displays that
 * do not exist. Nothing derived is stored: every value is worked out anew from the two inputs, and
 * while one it needs is missing, not-a-number leads to blank text.
 */
#include "displays/air_data.h"

#include "core/core_helper.h"
#include "displays/display_manager.h"

namespace a320 {
namespace {

constexpr double zeroCelsius = 273.15;
/// The readout is written ".XX": from Mach 1 on it has no room, and says nothing, as TAS and GS
/// say nothing beyond their three digits.
constexpr double lowestShownMach = 0.5;
constexpr double highestShownMach = 1;
constexpr double lowestShownTas = 60;
constexpr double highestShownKnots = 999;

/// Nothing for a speed that three digits cannot hold.
QString wholeKnots(double knots) {
    // Rounded before the limit is tested: 999.4 gives "999" and 999.5 nothing. Negative speeds
    // show as 0.
    const double whole = roundHalfUp(knots);
    return std::isfinite(whole) && whole <= highestShownKnots ? toText(std::max(0.0, whole))
                                                              : QString();
}

/// ".761", as the readout is read.
QString machText(double mach, int decimals) {
    return QString::number(mach, 'f', decimals).mid(1);
}

void showTemperature(const Display& strip, const QString& name, double celsius) {
    if (auto* field = strip.findChild<TextField>(name))
        field->setHtml(
            CoreHelper::addSignIntoNumberValue(roundHalfUp(celsius)).value_or(QString()));
}

} // namespace

void AirData::setIAS(double knots) {
    ias_ = knots;
    initMathEquation();
}

void AirData::setALT(double feet) {
    alt_ = feet;
    initMathEquation();
}

double AirData::TAS() const {
    // Adds 2 % for each thousand feet: 250 knots at 10000 ft gives 300.
    return ias_ * (alt_ / 1000 * 0.02 + 1);
}

double AirData::SAT() const {
    // Falls by 2 degrees for each thousand feet: -55 at 35000 ft.
    return 15 - alt_ / 500;
}

double AirData::SOS() const {
    // In knots, from the absolute temperature: about 661 at 15 degrees.
    return 38.967854 * std::sqrt(SAT() + zeroCelsius);
}

double AirData::MACH() const {
    return TAS() / SOS();
}

double AirData::TAT() const {
    return (SAT() + zeroCelsius) * (1 + 0.2 * MACH() * MACH()) - zeroCelsius;
}

void AirData::initMathEquation() const {
    showTemperatures();
    showMach();
    showSpeeds();
}

void AirData::showTemperatures() const {
    if (const Display* strip = displays_.find(DisplayManager::BOTTOM)) {
        showTemperature(*strip, "SAT", SAT());
        showTemperature(*strip, "TAT", TAT());
    }
}

void AirData::showMach() const {
    const Display* pfd = displays_.find(pfdId_);
    if (!pfd)
        return;
    const int decimals = displays_.variant() == AircraftVariant::EISI ? 2 : 3;
    // The limits are tested on the rounded figure. With two decimals 0.996 is written as 1.00 and
    // no longer fits; with three it does.
    const double written = toNumber(QString::number(MACH(), 'f', decimals));
    const bool fits = written < highestShownMach;
    auto& mach = pfd->child<TextField>("mach");
    mach.setVisible(fits && written >= lowestShownMach);
    mach.setText(fits ? machText(written, decimals) : QString());
}

void AirData::showSpeeds() const {
    const Display* nd = displays_.find(ndId_);
    if (!nd)
        return;
    // False for not-a-number, so before the inputs are set the dashes are hidden and the TAS text
    // is blank.
    const bool tooSlow = roundHalfUp(TAS()) < lowestShownTas;
    nd->child("tas_green_dashes").setVisible(tooSlow);
    auto& tas = nd->child<TextField>("TAS");
    tas.setVisible(!tooSlow);
    if (!tooSlow)
        tas.setText(wholeKnots(TAS()));
    nd->child<TextField>("GS").setText(wholeKnots(GS()));
}

} // namespace a320
