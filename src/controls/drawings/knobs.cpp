/*
 * Draws rotary knobs in two layers: a fixed skirt in the clip's own graphics, and a named child
 * above it that carries whatever has to turn. Shadow, press area and base shading stay in the
 * fixed layer, so the light keeps coming from above while the child rotates. The pointer and round
 * knobs take a radius, and the named sizes merely pass one on.
 */
#include "controls/drawings/knobs.h"

#include "controls/drawings/materials.h"

namespace a320 {
namespace {

using namespace material;

constexpr Colour outline = 0x2B3136;

// The press area is a square 1 wider than the radius on each side, 32 by 32 for a radius of 15.
// The outline circle shows only as a ring 0.8 wide, because the paint covers its middle.
void drawSkirt(Clip& knob, double radius, const Paint& paint) {
    ground(knob).circle({0.4, 1.8}, radius + 0.9, shadow());
    knob.graphics().rect(centred({}, 2 * radius + 2, 2 * radius + 2), hitArea());
    knob.graphics().circle({}, radius + 0.4, filled(outline)).circle({}, radius - 0.4, paint);
}

// One filled figure, because an audio panel has some twenty of these knobs to paint.
void drawFlutes(Shape& shape, double radius, int count) {
    QPainterPath flutes;
    for (int flute = 0; flute < count; ++flute) {
        QTransform turn;
        // The half step keeps the top free for the index line: with 14 flutes the nearest ones lie
        // about 12.9 degrees to either side of it.
        turn.rotate(360.0 * (flute + 0.5) / count);
        flutes.addPolygon(turn.map(QPolygonF(QRectF(-0.55, 0.3 - radius, 1.1, 3))));
    }
    shape.path(flutes, filled(0x4B5258));
}

// Both distances are measured from the centre upwards, and `to` must be the larger. The dark
// backing keeps the white line legible on pale metal.
void drawIndex(Shape& shape, double from, double to) {
    const QRectF line(-0.65, -to, 1.3, to - from);
    shape.rect(grown(line, 0.85), filled(0x15181B)).rect(line, filled(0xFFFFFF));
}

/// A bar from its pointed tip above the origin to its round tail below.
QPainterPath grip(double tip, double tail, double halfWidth) {
    // For a tip of 16, a tail of 15 and a half width of 6, the blunt tip is 5.4 wide, the sides
    // reach full width 7.2 above the origin, and the tail starts to curve 11.4 below it.
    QPainterPath path({0, -tip});
    path.lineTo(halfWidth * 0.45, -tip);
    path.lineTo(halfWidth, -tip * 0.45);
    path.lineTo(halfWidth, tail - halfWidth * 0.6);
    path.quadTo(halfWidth, tail, 0, tail);
    path.quadTo(-halfWidth, tail, -halfWidth, tail - halfWidth * 0.6);
    path.lineTo(-halfWidth, -tip * 0.45);
    path.lineTo(-halfWidth * 0.45, -tip);
    path.closeSubpath();
    return path;
}

} // namespace

void drawPointerKnob(Clip& knob, double radius) {
    drawSkirt(knob, radius, shadedRound(0xB9BFC4, 0x6F777E));
    Shape& bar = knob.add<Clip>("btn").graphics();
    const QPainterPath shape = grip(radius + 1, radius, radius * 0.4);
    // This shadow has no offset, since an offset would swing round with the bar.
    bar.path(shape, stroked(0x000000, 3, 0.22))
        .path(shape, shadedAcross({0xA2A9AF, 0xE6E9EB, 0xE6E9EB, 0xA2A9AF}).outlined(outline, 0.7));
    drawIndex(bar, 0, radius - 0.8);
}

void drawSmallSelectorKnob(Clip& knob) {
    drawPointerKnob(knob, 11);
}

void drawSelectorKnob(Clip& knob) {
    drawPointerKnob(knob, 15);
}

void drawLargeSelectorKnob(Clip& knob) {
    drawPointerKnob(knob, 18);
}

void drawRoundKnob(Clip& knob, double radius) {
    drawSkirt(knob, radius, shadedRound(0xC4C9CD, 0x777F86));
    knob.graphics().circle({}, radius - 3.2, shadedRound(0xEEF0F2, 0xA9B0B6));
    Shape& marks = knob.add<Clip>("btn").graphics();
    drawFlutes(marks, radius, 14);
    drawIndex(marks, radius * 0.2, radius - 1.5);
}

void drawDimmerKnob(Clip& knob) {
    drawRoundKnob(knob, 13);
}

// Without an index the flutes alone show movement, and the look repeats every 22.5 degrees.
void drawFlutedKnob(Clip& knob) {
    constexpr double radius = 15;
    drawSkirt(knob, radius, shadedRound(0xC4C9CD, 0x777F86));
    knob.graphics()
        .circle({}, radius - 3.5, shadedRound(0xEEF0F2, 0xA9B0B6).outlined(0x6F777E, 0.5))
        .circle({}, radius - 7, shadedDown({0xA9B0B6, 0xE6E9EB}));
    drawFlutes(knob.add<Clip>("spinner").graphics(), radius, 16);
}

// The handle lies across the pedestal and points at OFF on its left; a quarter turn sets the brake.
void drawParkBrakeHandle(Clip& knob) {
    constexpr double length = 40;
    // The square covers the full length of the handle in both directions, so it takes presses
    // whether the handle lies across or along.
    knob.graphics().rect(centred({}, 2 * length + 2, 2 * length + 2), hitArea());
    knob.graphics()
        .circle({0, 1.5}, 24, shadow())
        .circle({}, 23, shadedDown({0xB4BBC1, 0x596168}).outlined(outline, 0.8))
        .circle({}, 19, filled(recess));
    auto& handle = knob.add<Clip>("btn");
    Shape& bar = handle.addShape();
    const QPainterPath shape = grip(length, length, 12);
    bar.path(shape, stroked(0x000000, 5, 0.25))
        .path(shape, shadedAcross({0x16181A, 0x45494E, 0x2B2E31, 0x16181A}).outlined(edge))
        .polygon({{0, 2.5 - length}, {4, 10 - length}, {-4, 10 - length}}, filled(lettering));
    // The bar and its white arrow are drawn pointing up and laid to the left here. Only the bar is
    // turned, so the text added to the handle still reads level.
    bar.setRotation(-90);
    handle.addText({4, 0}, "PARK BRK", legend.sized(10));
}

} // namespace a320
