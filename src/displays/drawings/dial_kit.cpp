/*
 * Builds dials and digit readouts from a dial class, which supplies the angles, the names of the
 * parts and the number of digits, and a look, which supplies the geometry. The add functions
 * create the pointer on a page, draw its parts through the shared pieces and then call onCreate(),
 * so the parts already exist under their names at that moment. Scale and needle both take their
 * angles from the class plus the look's turn, which is what keeps them in agreement. Digits are
 * set on a common baseline because whole and fraction differ in size.
 */
#include "displays/drawings/dial_kit.h"

namespace a320::dial {
namespace {

/// As shares of a text's size.
constexpr double cellWidth = 0.65;
constexpr double capitalHeight = 0.74;
constexpr double fractionSize = 0.78;
/// The point stands at the left of its cell, so the fraction moves into that cell.
constexpr double pointSlack = 0.28;

constexpr double tickLength = 3.6;
constexpr double needleOvershoot = 2;
const Paint needlePaint = glass::line(Colours::GREEN, 1.9);

// Moves from the middle of the capitals to their baseline: at size 10 they are 7.4 high, so the
// baseline lies 3.7 below the middle.
double baselineFor(double middle, const TextFormat& format) {
    return middle + format.size * capitalHeight / 2;
}

TextFormat fractionFormat(const TextFormat& format) {
    return format.sized(format.size * fractionSize).left().anchored(Anchor::Baseline);
}

/// `wholeEnd` is the x at which the whole digits are aligned.
RotaryPointer& drawDistance(DistanceReadout& readout, const DialClass& dialClass, double wholeEnd,
                            const TextFormat& format) {
    const double baseline = baselineFor(0, format);
    readout.addField({wholeEnd, baseline}, dialClass.parts.whole,
                     format.anchored(Anchor::Baseline));
    readout.addField({0, baseline}, dialClass.parts.fraction, fractionFormat(format));
    addHiddenNeedle(readout, {8, 0}, dialClass.parts.needle);
    readout.onCreate();
    return readout;
}

} // namespace

void drawRadial(Shape& shape, double degrees, double fromRadius, double toRadius,
                const Paint& paint) {
    shape.line(polar({}, fromRadius, degrees), polar({}, toRadius, degrees), paint);
}

void addHiddenNeedle(Sprite& readout, QPointF pivot, const QString& name) {
    auto& needle = readout.addAt<Clip>(pivot, name);
    drawRadial(needle.graphics(), 0, 0, 5, needlePaint);
    needle.hide();
}

void drawScale(Sprite& face, const DialClass& dialClass, const Look& look) {
    const Scale scale{dialClass, look.radius, look.turn};
    // An arc given by the look wins over the needle's full travel. It shortens only the drawn arc;
    // the angles of the values stay the same.
    const Span ends = look.arc.given() ? look.arc : dialClass.needleSpan();
    const Paint white = glass::line(Colours::WHITE);
    Shape& shape = face.graphics();
    const auto tick = [&](double value) {
        shape.line(scale.at(value), scale.at(value, tickLength), white);
    };

    shape.arc({}, look.radius, scale.angleOf(ends.low), scale.angleOf(ends.high), white);
    for (const double value : look.ticks)
        tick(value);
    for (const auto& [value, text, outside] : look.numbers) {
        tick(value);
        // Beside a flank of the arc a number needs more room the longer it is.
        const double flank = std::abs(polar({}, 1, scale.angleOf(value)).x());
        TextField& number = face.addText({}, text, glass::smallLabel);
        // A monospaced point would leave a gap in so small a number.
        if (text.contains('.'))
            number.setFormat(glass::smallLabel.faced(Face::Legend));
        // The width is measured after the change of typeface, since that alters it. A number 11.5
        // wide needs 5.2 at twelve o'clock and 5.2 + 3 = 8.2 at three.
        const double room = 5.2 + flank * (number.textWidth() - 5.5) / 2;
        // Outside, a number keeps clear of the needle's tip, which reaches past the arc.
        number.setPos(scale.at(value, outside ? -needleOvershoot - 1.8 - look.outsideGap - room
                                              : tickLength + room));
    }
    // Zones are stroked after the white arc in the same shape, so their wider line covers it.
    for (const auto& [from, to, colour] : look.zones)
        shape.arc({}, look.radius - 0.4, scale.angleOf(from), scale.angleOf(to),
                  glass::line(colour, 2.4).sharp());
}

void addDigits(Sprite& dial, QPointF right, const DialClass& dialClass, const TextFormat& format) {
    // With size 10, one decimal and right at 0, the fraction starts at -(10 * 0.78 * 0.65) = -5.07
    // and the whole digits end at -5.07 + 2.8 = -2.27. A class without a fraction has its whole
    // digits end at the given point itself.
    QPointF wholeEnd(right.x(), baselineFor(right.y(), format));
    QPointF fractionStart = wholeEnd;
    if (dialClass.parts.fraction) {
        fractionStart.rx() -= dialClass.digits.fraction * format.size * fractionSize * cellWidth;
        wholeEnd.setX(fractionStart.x() + format.size * pointSlack);
    }
    if (dialClass.parts.whole)
        dial.addField(wholeEnd, dialClass.parts.whole, format.right().anchored(Anchor::Baseline));
    if (dialClass.parts.fraction)
        dial.addField(fractionStart, dialClass.parts.fraction, fractionFormat(format));
}

void drawDial(RotaryPointer& dial, const DialClass& dialClass, const Look& look) {
    drawScale(dial, dialClass, look);
    auto& needle = dial.add<Clip>(dialClass.parts.needle);
    // The turn is part of the drawing, while the rotation carries only the class's angle. With a
    // turn of 90 and an angle of 30 the needle points to 120, just where drawScale() puts that
    // value's tick.
    drawRadial(needle.graphics(), look.turn, look.radius * look.hub, look.radius + needleOvershoot,
               needlePaint);
    needle.setRotation(dialClass.angleOf(dial.currentValue()));
    // The filled box comes after the needle and before the digits, so it hides a needle passing
    // behind the figures without hiding the figures.
    if (look.box > 0)
        dial.addShape().rect(look.digitBox(), filled(glass::black).outlined(glass::grey));
    addDigits(dial, look.digits, dialClass, look.format);
}

RotaryPointer& addReadout(Sprite& page, QPointF right, const QString& name,
                          const DialClass& dialClass, const TextFormat& format) {
    auto& readout = page.addAt<RotaryPointer>(right, name, dialClass);
    addHiddenNeedle(readout, {-format.size * cellWidth, 0}, dialClass.parts.needle);
    addDigits(readout, {}, dialClass, format);
    readout.onCreate();
    return readout;
}

RotaryPointer& addDial(Sprite& page, QPointF centre, const QString& name,
                       const DialClass& dialClass, const Look& look) {
    auto& dial = page.addAt<RotaryPointer>(centre, name, dialClass);
    drawDial(dial, dialClass, look);
    dial.onCreate();
    return dial;
}

RotaryPointer& addNeedle(Sprite& page, QPointF centre, const QString& name, const Scale& scale,
                         double value, double hub) {
    auto& dial = page.addAt<RotaryPointer>(centre, name, scale.dialClass);
    const QString part = scale.dialClass.parts.needle;
    // Without a needle part the stroke goes straight into the dial, which then turns as a whole.
    // Unlike the needle in drawDial(), this one ends exactly on the radius.
    Sprite& needle = part.isEmpty() ? dial : dial.add<Clip>(part);
    drawRadial(needle.graphics(), scale.turn, scale.radius * hub, scale.radius, needlePaint);
    dial.onCreate();
    dial.setValue(value);
    return dial;
}

RotaryPointer& addIlsDistance(Sprite& page, QPointF left, const QString& name) {
    auto& readout = page.addAt<DistanceReadout>(left, name, dials::ILS_DME,
                                                DistanceReadout::TenthsPlaces{15, 23});
    // The format decides what the x means: here the whole digits are left-aligned and start at
    // 2.5, while on the ND they are right-aligned and end at 17.5.
    return drawDistance(readout, dials::ILS_DME, 2.5,
                        glass::value.sized(11).in(Colours::MAGENTA).left());
}

RotaryPointer& addNdDistance(Sprite& page, QPointF left, const QString& name) {
    auto& readout = page.addAt<DistanceReadout>(left, name, dials::NdDme,
                                                DistanceReadout::TenthsPlaces{14, 16});
    return drawDistance(readout, dials::NdDme, 17.5, glass::value.sized(9).right());
}

} // namespace a320::dial
