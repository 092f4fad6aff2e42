/*
 * Keeps one number and the field that shows it, stepped by a fixed increment or typed key by key.
 * bind() sets field, value and limits together, so each onCreate() also returns the number to its
 * start value. A typed entry becomes the number only once it has all its digits.
 */
#include "displays/lcd_display.h"

#include "core/number.h"
#include "displays/drawings/readouts.h"

namespace a320 {
namespace {

constexpr int standardPressure = 1013;
constexpr int standingCode = 2000;
constexpr double revertSeconds = 2;

} // namespace

void LcdDisplay::bind(const QString& field, double value, const Range& range) {
    tfDisplay_ = &child<TextField>(field);
    currentValue_ = value;
    range_ = range;
}

void LcdDisplay::onShow() {
    tfDisplay_->setText(QString::number(currentValue_, 'f', range_.numDecimals));
}

void LcdDisplay::incrementValue() {
    if (currentValue_ != range_.maxValue)
        currentValue_ += range_.increment;
    onShow();
}

void LcdDisplay::decrementValue() {
    if (currentValue_ != range_.minValue)
        currentValue_ -= range_.increment;
    onShow();
}

void LcdDisplay::keypadValue(const QString& key) {
    // Binding again resets the value but leaves the text, so the entry so far survives while the
    // start value stands behind it.
    onCreate();
    QString entry = tfDisplay_->text();
    // A full field begins a new entry: with 2000 shown, the key 4 leaves just 4.
    if (entry.size() == range_.numDigits)
        entry.clear();
    entry = key == u"CLR" ? QString() : entry + key;
    tfDisplay_->setText(entry);
    if (entry.size() == range_.numDigits)
        currentValue_ = toNumber(entry);
}

PressureSettingDisplay::PressureSettingDisplay() {
    drawPressureSetting(*this, standardPressure);
}

void PressureSettingDisplay::onCreate() {
    bind("pressureSettingText", standardPressure,
         {.increment = 1, .minValue = 745, .maxValue = 1050, .numDigits = 4, .numDecimals = 0});
}

TransponderSettingDisplay::TransponderSettingDisplay()
    : revertTimer_(revertSeconds, Timer::Once, [this] { showCode(); }) {
    drawTransponderSetting(*this, standingCode);
}

void TransponderSettingDisplay::onCreate() {
    bind("transponderDisplayText", standingCode,
         {.increment = 1, .minValue = 0, .maxValue = 7777, .numDigits = 4, .numDecimals = 0});
}

void TransponderSettingDisplay::keypadValue(const QString& key) {
    LcdDisplay::keypadValue(key);
    // The two seconds count from the last key, after which showCode() writes the value over
    // whatever was typed.
    revertTimer_.restart();
}

void TransponderSettingDisplay::showCode() {
    // The value is a number and has lost its leading zeros, so 21 is filled up to 0021.
    tfDisplay_->setText(toText(currentValue_).rightJustified(range_.numDigits, '0'));
}

} // namespace a320
