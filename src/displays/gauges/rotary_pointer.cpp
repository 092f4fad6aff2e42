/*
 * Turns a number into the picture of a dial: the value is rounded and limited, and from it come
 * the needle's angle, the colour of its band and the digits. record() has to run first, because
 * the other steps read the recorded value and not the argument. Parts that are not bound are
 * skipped. A commanded movement goes through setValue() at each step of its tween, so colour and
 * digits keep up with the needle. The timer changes only the brightness, and only in a pulsing
 * band.
 */
#include "displays/gauges/rotary_pointer.h"

#include "core/tween_reference.h"

namespace a320 {
namespace {

constexpr double pulseSeconds = 0.5;
constexpr double dimPulseLevel = 0.8;

double roundedTo(int decimalPlaces, double value) {
    const double scale = std::pow(10, decimalPlaces);
    return std::round(value * scale) / scale;
}

template <typename Part>
Part* partOf(const Sprite& dial, const char* name) {
    return name ? dial.findDescendant<Part>(name) : nullptr;
}

} // namespace

// The bands are moved out of class_ into bands_, and ownBands_ is copied from there, so this
// relies on the order in which the members are declared. setAmberPosition() changes bands_ alone,
// which leaves ownBands_ for restAmberLimit().
RotaryPointer::RotaryPointer(const DialClass& dialClass)
    : digits_(dialClass.digits), class_(dialClass), bands_(std::exchange(class_.bands, {})),
      ownBands_(bands_), pulsingTimer_(pulseSeconds, Timer::Repeating, [this] { pulse(); }) {}

void RotaryPointer::onCreate() {
    const auto [needle, whole, fraction] = class_.parts;
    // With SYMBOL as the needle's name the whole object turns, so no child is looked up for it.
    const bool turnsWhole = needle && needle == std::string_view(DialClass::Parts::SYMBOL);
    const bool hasDonut = class_.extras.donut != DialClass::Donut::None;
    setDisplayParameters(turnsWhole ? this : partOf<DisplayObject>(*this, needle),
                         partOf<TextField>(*this, whole), partOf<TextField>(*this, fraction),
                         hasDonut ? findDescendant("donut") : nullptr);
}

void RotaryPointer::setDisplayParameters(DisplayObject* needle, TextField* wholeDigits,
                                         TextField* fractionDigits, DisplayObject* donut) {
    mcPointer_ = needle;
    tfWholeDigits_ = wholeDigits;
    tfFractionDigits_ = fractionDigits;
    mcDonut_ = donut;
}

void RotaryPointer::setValue(double value) {
    if (!std::isfinite(value))
        return;
    record(value);
    if (mcPointer_) {
        mcPointer_->setRotation(class_.angleOf(currentValue_));
        showBandColour();
    }
    showDigits();
}

void RotaryPointer::record(double value) {
    const double stepped =
        CoreHelper::roundToNearest(digits_.step, roundedTo(digits_.fraction, value));
    // Multiples of a tenth are not exact, and a hair too little would miss a band's threshold.
    const double rounded = roundedTo(digits_.fraction, stepped);
    // What the needle cannot show, or the digits cannot hold, would be read wrong: a value stops
    // at the end of the range, or for a dial that shows values beyond it, at the most its
    // digits hold.
    const double held =
        std::floor((std::pow(10, digits_.whole) - std::pow(10, -digits_.fraction)) / digits_.step) *
        digits_.step;
    // With four whole digits, no decimals and a step of 25, held is 399 * 25 = 9975, because 9999
    // is not a multiple of the step.
    currentValue_ = class_.extras.valueLimit
                        ? std::clamp(rounded, class_.range.low, class_.range.high)
                        : std::clamp(rounded, -held, held);
}

void RotaryPointer::showDigits() {
    const QString text =
        CoreHelper::formatNumber(std::abs(currentValue_), digits_.whole, digits_.fraction, "");
    // The point stays with the whole digits, so a text of 12.5 splits into "12." and "5". Without
    // a point the index is -1, and left(-1) gives the whole text.
    const auto point = text.lastIndexOf('.');
    // A quantity that can fall below zero says so; on any other dial no value shown is below it.
    const QString sign = currentValue_ < 0 && class_.range.low < 0 ? "-" : "";
    if (tfWholeDigits_)
        tfWholeDigits_->setText(sign + text.left(digits_.fraction > 0 ? point + 1 : point));
    if (tfFractionDigits_)
        tfFractionDigits_->setText(text.mid(point + 1));
}

const DialClass::Band& RotaryPointer::currentBand() const {
    // A moved amber line may lie beyond the red threshold, so the bands are not always in order.
    const DialClass::Band* found = &bands_.front();
    // The last band in the list whose threshold is reached wins, not the one with the highest
    // threshold. With amber moved to 105 and red after it at 100, a value of 106 is still red. A
    // value below every threshold gets the first band.
    for (const DialClass::Band& band : bands_)
        if (band.from <= currentValue_ && band.from != found->from)
            found = &band;
    return *found;
}

void RotaryPointer::showBandColour() {
    if (bands_.empty())
        return;
    const DialClass::Band& band = currentBand();
    // In a pulsing band the tint is left to pulse(), which the timer calls; any other band is
    // tinted here at full level.
    if (band.state == DialClass::DISPLAY_COLOUR_PULSING) {
        pulsingTimer_.start();
    } else {
        pulsingTimer_.stop();
        tintParts(band.colour, 1);
    }
}

void RotaryPointer::pulse() {
    if (!isPulsing_)
        return;
    // The band is looked up at each tick, so a threshold that has moved since the last one counts.
    // The levels 1 and 0.8 take turns every half second, which makes a full cycle one second.
    tintParts(currentBand().colour, pulseBright_ ? 1 : dimPulseLevel);
    pulseBright_ = !pulseBright_;
}

void RotaryPointer::tintParts(Colour colour, double level) {
    for (DisplayObject* part :
         std::initializer_list<DisplayObject*>{mcPointer_, tfWholeDigits_, tfFractionDigits_})
        if (part)
            CoreHelper::tintDisplayObject(*part, colour, level);
}

void RotaryPointer::setDonutValue(double value) {
    // The value is kept as given, neither rounded nor limited, even on a dial that has no donut.
    donutValue_ = value;
    if (mcDonut_)
        mcDonut_->setRotation(
            class_.extras.donut == DialClass::Donut::ByAngle ? value : class_.angleOf(value));
}

void RotaryPointer::setPointerPosition(const XmlData& row) {
    double target = row.parameter.number();
    if (std::isnan(target))
        return;
    if (class_.extras.valueLimit)
        target = std::clamp(target, class_.range.low, class_.range.high);

    TweenOptions motion;
    motion.time = row.parameter.time;
    motion.ease = TweenReference::getEaseType(row.parameter.ease);
    // An ease that swings past its ends must not take the digits where the needle cannot follow.
    const double lowest = std::min({class_.range.low, currentValue_, target});
    // The bounds widen to take in both ends of the movement. On a range of 0 to 100 without a
    // value limit, going from 50 to 120 gives 0 and 120, so a swing to 125 is held at 120.
    const double highest = std::max({class_.range.high, currentValue_, target});
    // The earlier movement is ended first, so that two tweens never write the value in turn.
    tween_.stop();
    tween_ = Tweens::between(
        *this, currentValue_, target,
        [this, lowest, highest](double value) { setValue(std::clamp(value, lowest, highest)); },
        motion);
}

void RotaryPointer::setPulsing(const XmlData& row) {
    isPulsing_ = row.parameter.value == "true";
}

void RotaryPointer::setAmberPosition(const XmlData& row) {
    const double limit = row.parameter.number();
    if (!amberPointObject_ || std::isnan(limit) || bands_.size() < 2)
        return;
    amberPointObject_->setRotation(class_.needleSpan().map(limit, class_.extras.amberAngles));
    // The amber band is by position the last but one, so the order of a dial's bands matters here.
    // The parts are not tinted anew at this point; the next look-up of the band uses the new
    // threshold.
    bands_[bands_.size() - 2].from = limit;
}

void RotaryPointer::restAmberLimit() {
    // The whole list goes back, even where no line has been set to turn with it.
    bands_ = ownBands_;
    if (amberPointObject_ && bands_.size() >= 2)
        amberPointObject_->setRotation(
            class_.needleSpan().map(bands_[bands_.size() - 2].from, class_.extras.amberAngles));
}

EngineN1Gauge::EngineN1Gauge(const DialClass& dialClass) : RotaryPointer(dialClass) {
    addFrames({"OFF", "ON"});
}

void EngineN1Gauge::setEngineOn(bool on) {
    gotoAndStop(on ? "ON" : "OFF");
    // The base class is called by name because this class's own onCreate() does nothing. The ON
    // frame comes first, and the parts are then looked up in it.
    if (on)
        RotaryPointer::onCreate();
}

void DistanceReadout::setValue(double value) {
    constexpr double wholeMilesFrom = 20;
    if (!std::isfinite(value))
        return;
    // Rounding to tenths comes first and decides the form: 19.96 becomes 20.0 and is shown as
    // whole miles. The digits are set on every call, since an earlier value may have left them
    // without tenths.
    digits_ = {3, 1, 0.1};
    record(value);
    const bool withTenths = currentValue() < wholeMilesFrom;
    if (!withTenths) {
        digits_ = {3, 0, 1};
        record(currentValue());
    }
    showDigits();
    if (!tfFractionDigits_)
        return;
    tfFractionDigits_->setVisible(withTenths);
    if (withTenths)
        tfFractionDigits_->setX(currentValue() < 10 ? tenths_.afterOne : tenths_.afterTwo);
}

} // namespace a320
