/*
 * Supplies the parts that system pages share, such as readouts, pointers, source arrows, spoilers
 * and the cabin profile. Unchanging lines go into the page's fixed shape, while what changes
 * becomes a named clip, gauge or field. Clips get a labelled frame for each state, and gauges are
 * given a resting value to start from.
 */
#include "displays/drawings/synoptic_parts.h"

#include "displays/gauges/decimal_readout.h"

namespace a320::synoptic {
namespace {

void drawSpoiler(Page& page, const QString& name, QPointF pos, int number) {
    Clip& spoiler = page.clip(name, pos);
    const auto addState = [&](const char* label, Colour colour, bool extended) -> Sprite& {
        const Paint pen = glass::line(colour);
        Sprite& frame = spoiler.addFrame<Sprite>(label);
        frame.graphics().line({-5, 0}, {5, 0}, pen);
        if (extended)
            frame.graphics()
                .line({}, {0, -8}, pen)
                .polygon(arrowHead({0, -8}, Heading::Up, 6.5), pen);
        return frame;
    };
    const TextFormat fault = glass::label.in(Colours::AMBER);
    addState("RETRACTED", Colours::GREEN, false);
    addState("EXTENDED", Colours::GREEN, true);
    // The number appears only in this state. With the spoiler extended, the arrow takes the same
    // spot above the line.
    addState("FAULT", Colours::AMBER, false).addText({0, -7}, QString::number(number), fault);
    addState("FAULT_EXTENDED", Colours::AMBER, true);
    spoiler.addFrame<Sprite>("XX").addText({0, -4}, "X", fault);
}

} // namespace

RotaryPointer& addReadout(Page& page, const DialClass& dialClass, const QString& name, QPointF pos,
                          double resting, const TextFormat& format) {
    RotaryPointer& readout = dial::addReadout(page.root(), pos, name, dialClass, format);
    // Only the alignment is taken from `format` here; the rest stays the field's own default. The
    // resting value is set last, once the alignment is in place.
    auto& digits = readout.child<TextField>(dialClass.parts.whole);
    digits.setFormat(digits.defaultFormat().aligned(format.align));
    readout.setValue(resting);
    return readout;
}

void addPointer(Page& page, const DialClass& dialClass, const QString& name, QPointF pivot,
                double resting, const Drawing& draw, const Inks& inks) {
    auto& pointer = page.root().addAt<RotaryPointer>(pivot, name, dialClass);
    draw(addInked(pointer, inks));
    // Called by hand after the drawing has been added and before the value is set. Keep this
    // order, as either call may rely on what precedes it.
    pointer.onCreate();
    pointer.setValue(resting);
}

void drawValveScale(Page& page, QPointF pivot, double radius, double halfAngle, const QString& low,
                    const QString& high) {
    const Paint pen = glass::line(Colours::WHITE);
    // Angle 0 points straight up, so the tick marks the middle of the arc, with `low` at the left
    // end and `high` at the right.
    page.fixed()
        .arc(pivot, radius, -halfAngle, halfAngle, pen)
        .line(polar(pivot, radius, 0), polar(pivot, radius + 2.5, 0), pen);
    page.text(polar(pivot, radius, -halfAngle) + QPointF(-4, 2), low, dense.right());
    page.text(polar(pivot, radius, halfAngle) + QPointF(4, 2), high, dense.left());
}

void addDecimal(Page& page, const QString& name, QPointF point, const QString& whole,
                const QString& tenths) {
    // The point stands at the left of its cell, so the tenths move into that cell.
    auto& wholeField = page.root().addAt<DecimalWholeField>(point + QPointF(3.4, 0), name,
                                                            glass::value.right(), whole);
    // Takes the whole field by reference, so that one has to be created first.
    auto& tenthsField = page.root().addAt<DecimalTenthsField>(
        point + QPointF(0, 1), name + "_0", wholeField, glass::value.left().sized(9.4), tenths);
    // Both fields are children of the root, so the difference of their positions carries the
    // tenths' bounds into the whole field's coordinates: with the offsets above, a shift of (-3.4,
    // 1).
    wholeField.coverTenthsAt(
        tenthsField.localBounds().translated(tenthsField.pos() - wholeField.pos()));
}

Clip& addSupplyLetter(Page& page, const QString& name, QPointF pos, QChar system) {
    return page.bus(name, centred(pos, 9.5, 12), system);
}

void addSource(Page& page, const QString& name, QPointF pos, const QString& words) {
    Clip& source = page.clip(name, pos);
    const auto addState = [&](const char* label, Colour arrow, Colour lettering) {
        Sprite& frame = source.addFrame<Sprite>(label);
        frame.graphics().polygon(arrowHead({0, -9}, Heading::Up), glass::line(arrow));
        frame.addText({}, words, glass::label.in(lettering));
    };
    addState("GREEN", Colours::GREEN, Colours::WHITE);
    addState("AMBER", Colours::AMBER, Colours::AMBER);
}

void drawSpoilers(Page& page, double y) {
    constexpr double innermost = 32;
    // Each spoiler further out lies 18 sideways and 1.8 lower. For y = 28 the fifth is 32 + 4 * 18
    // = 104 from the centre, at y 35.2. Names and numbers count from 1 at the innermost.
    constexpr QPointF step(18, 1.8);
    for (const Side& side : bothSides)
        for (int index = 0; index < 5; ++index)
            drawSpoiler(page, side.name("@_WING_SPOILER") + QString::number(index + 1),
                        side.at(innermost + index * step.x(), y + index * step.y()), index + 1);
}

void drawCabinProfile(Page& page, const QRectF& body, std::initializer_list<double> walls) {
    // Turns fractions of `body` into page coordinates, so the profile stretches with the
    // rectangle. The walls, in contrast, are given as x of the page.
    const auto at = [&](double along, double down) {
        return body.topLeft() + QPointF(along * body.width(), down * body.height());
    };
    QPainterPath skin(at(1, 0.08));
    skin.quadTo(at(0.96, 0), at(0.88, 0));
    skin.lineTo(at(0.2, 0));
    skin.quadTo(at(0.135, 0), at(0.105, 0.18));
    skin.lineTo(at(0.07, 0.4));
    // The control points reach left of the body, but the curve itself stays just inside it.
    skin.cubicTo(at(-0.05, 0.62), at(-0.01, 1), at(0.18, 1));
    skin.lineTo(at(0.84, 1));
    skin.quadTo(at(0.93, 1), at(1, 0.72));
    // The path is left open at the right end, between 0.08 and 0.72 of the height, so the stroke
    // draws no line across the tail.
    page.fixed().path(skin, outline());
    for (const double x : walls)
        page.fixed().line({x, body.top()}, {x, body.bottom()}, outline());
}

void drawLandingElevation(Page& page, double y) {
    page.legend("LDG_ELEV_TEXT", {211, y}, "LDG ELEV", normallyWhite, glass::label.right());
    // The OFF frame has no words, so AUTO or MAN can vanish while the rest of the line stays.
    page.legend("LDG_ELEV_AUTO_MAN", {219, y}, {{"AUTO", "AUTO"}, {"MAN", "MAN"}, {"OFF", ""}},
                glass::label.left());
    page.value("LDG_ELEV", {294, y}, "500");
    page.unit("LDG_ELEV_FT", {299, y + 1}, "FT");
}

} // namespace a320::synoptic
