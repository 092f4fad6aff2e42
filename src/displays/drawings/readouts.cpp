/*
 * Draws two small LCD readouts around the origin of the clip they are given, each with its legend
 * and initial number. The pressure setting changes its look by frame, while the transponder
 * setting has a single look.
 */
#include "displays/drawings/readouts.h"

#include "art/lcd.h"

namespace a320 {

void drawPressureSetting(Clip& readout, int hectopascals) {
    constexpr QPointF digits(0, 5);
    constexpr QPointF reference(16, -9.5);
    art::drawLcdWindow(readout.graphics(), centred({}, 62, 32));
    readout.addFrames({"QNH", "STD", "QFE"});
    readout.showOn(readout.addText(reference, "QNH", art::lcdLegend), {"QNH"});
    readout.showOn(readout.addText({-reference.x(), reference.y()}, "QFE", art::lcdLegend),
                   {"QFE"});
    // The word shares its place with the digits, so the two must not meet on a frame: STD shows
    // the word, QNH and QFE the number.
    readout.showOn(readout.addText(digits, "Std", art::lcdDigits), {"STD"});
    readout.showOn(readout.addField(digits, "pressureSettingText", art::lcdDigits,
                                    QString::number(hectopascals)),
                   {"QNH", "QFE"});
}

void drawTransponderSetting(Clip& readout, int code) {
    art::drawLcdWindow(readout.graphics(), centred({}, 84, 36));
    readout.addField({0, -11}, "transponderTypeText", art::lcdLegend, "ATC");
    readout.addField({-28, 5}, "transponderDisplayText", art::lcdDigits.sized(19).spaced(2).left(),
                     QString::number(code));
}

} // namespace a320
