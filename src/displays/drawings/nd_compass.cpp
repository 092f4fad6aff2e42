/*
 * Draws the still pictures of the navigation display: the compasses, the plan rings, the course
 * and glide slope, and the aircraft. Each is drawn about the origin, and the caller puts that at
 * the centre of a view. Angles run clockwise from straight up, in degrees. The arc and the rose
 * are put together from the same helpers and differ in radius, in reach and in how often a heading
 * is numbered.
 */
#include "displays/drawings/nd.h"

#include "core/number.h"

#include <numbers>

namespace a320::nd {
namespace {

using namespace Colours;

Paint line(Colour colour, double width = lineWidth) {
    return glass::line(colour, width);
}

/// As single dashes, so that a repaint of one corner does not stroke the whole ring.
void drawDashedRing(Shape& shape, double radius, double reach) {
    constexpr double dash = 4.2;
    // The angle that a dash covers at this radius, which keeps dashes equally long on all rings.
    // At radius 120 it is about 2 degrees, so a reach of 75 to each side gives 37 dashes, one
    // every 4.05 degrees, with gaps about as long.
    const double degrees = dash / radius * 180 / std::numbers::pi;
    const int count = toInt(roundHalfUp(reach / degrees));
    for (int index = 0; index < count; ++index) {
        // Starting a quarter of a step in leaves a like gap at both ends. With a reach of 180
        // those two meet, and the ring closes without a seam.
        const double from = -reach + (index + 0.25) * 2 * reach / count;
        shape.line(polar({}, radius, from), polar({}, radius, from + degrees),
                   line(WHITE, 0.9).sharp());
    }
}

void drawHeadings(Sprite& compass, double radius, int from, int to, int numberEvery) {
    // `from` has to be a multiple of 5 for the tests below to hit the tens. A full circle ends at
    // 355, or north would be drawn twice.
    for (int degrees = from; degrees <= to; degrees += 5) {
        const double tick = degrees % 10 == 0 ? 7 : 3.8;
        compass.graphics().line(polar({}, radius, degrees), polar({}, radius + tick, degrees),
                                line(WHITE));
        if (degrees % numberEvery == 0)
            compass
                .addText(polar({}, radius + 13.5, degrees),
                         QString::number((degrees + 360) % 360 / 10),
                         label.sized(degrees % 30 == 0 ? 11 : 8))
                .setRotation(degrees);
    }
}

/// The lubber line, the selected heading and the track.
void drawHeadingMarks(Shape& shape, double radius) {
    // All three stand straight up, as the aircraft heads north and so do its track and selected
    // heading. From outside to inside: the cyan triangle, the yellow line across the compass, the
    // green diamond.
    shape.polygon({{0, -radius - 0.5}, {-4, -radius - 7.5}, {4, -radius - 7.5}}, line(CYAN));
    shape.line({0, -radius - 7}, {0, -radius + 1}, line(YELLOW, 1.8));
    shape.polygon({{0, -radius + 1}, {2.6, -radius + 5}, {0, -radius + 9}, {-2.6, -radius + 5}},
                  line(GREEN));
}

void drawRange(Sprite& compass, double radius, double degrees, double miles) {
    compass.addText(polar({}, radius - 10, degrees), toText(miles), small.in(CYAN));
}

/// The needle of the first VOR: its head inside the compass and its tail opposite.
void drawBearing(Shape& shape, double radius, bool withTail) {
    constexpr double bearing = 35;
    constexpr double length = 38;
    const QPointF base = polar({}, radius - 23, bearing);
    const QPointF point = polar({}, radius - 14, bearing);
    const QPointF across = polar({}, 3.6, bearing + 90);
    shape.line(polar({}, radius, bearing), point, line(WHITE))
        .polygon({point, base + across, base - across}, line(WHITE))
        .line(base, polar({}, radius - length, bearing), line(WHITE));
    if (withTail)
        shape.line(polar({}, length - radius, bearing), polar({}, -radius, bearing), line(WHITE));
}

} // namespace

void drawArcCompass(Sprite& compass) {
    constexpr int reach = 50;
    Shape& shape = compass.graphics();
    // Thirteen pieces of 8 degrees, from -52 to 52, so the arc runs a little past its last tick at
    // 45.
    for (int from = -reach - 2; from < reach; from += 8)
        shape.arc({}, arc.radius, from, from + 8, line(WHITE));
    drawHeadings(compass, arc.radius, -reach + 5, reach - 5, 10);
    drawDashedRing(shape, arc.radius * 0.75, 75);
    drawDashedRing(shape, arc.radius * 0.5, 90);
    drawDashedRing(shape, arc.radius * 0.25, 90);
    // Writes 5 and 7.5 miles on both sides. The rings reach 75 and 90 degrees, so the numbers at
    // 62 still stand beside a dashed line.
    for (const double share : {0.5, 0.75})
        for (const double degrees : {-62, 62})
            drawRange(compass, arc.radius * share, degrees, arc.miles * share);
    drawBearing(shape, arc.radius, false);
    drawHeadingMarks(shape, arc.radius);
}

void drawRoseCompass(Sprite& compass) {
    Shape& shape = compass.graphics();
    shape.circle({}, rose.radius, line(WHITE));
    drawHeadings(compass, rose.radius, 0, 355, 30);
    // Straight up is left out, where the heading marks are. The triangles at 90, 180 and 270 stand
    // further out to clear the numbers there; the ones between have no number, as 45 is no
    // multiple of 30.
    for (const double degrees : {45, 90, 135, 180, 225, 270, 315}) {
        const double base = rose.radius + (toInt(degrees) % 90 == 0 ? 26 : 14);
        shape.polygon({polar({}, base - 5, degrees), polar({}, base, degrees - 1.6),
                       polar({}, base, degrees + 1.6)},
                      filled(WHITE));
    }
    drawDashedRing(shape, rose.radius / 2, 180);
    for (const double share : {0.5, 1.0})
        drawRange(compass, rose.radius * share, -130, rose.miles * share);
    drawBearing(shape, rose.radius, true);
    drawHeadingMarks(shape, rose.radius);
}

void drawPlanRings(Sprite& rings) {
    Shape& shape = rings.graphics();
    for (const double share : {0.5, 1.0}) {
        shape.circle({}, rose.radius * share, line(WHITE));
        drawRange(rings, rose.radius * share, -130, rose.miles * share);
    }
    double degrees = 0;
    for (const char* point : {"N", "E", "S", "W"}) {
        // The point touches the ring from inside, and the letter stands outside it.
        shape.polygon({polar({}, rose.radius, degrees), polar({}, rose.radius - 6, degrees - 2.6),
                       polar({}, rose.radius - 6, degrees + 2.6)},
                      filled(WHITE));
        rings.addText(polar({}, rose.radius + 8, degrees), point, label);
        degrees += 90;
    }
}

void drawCourse(Shape& shape, Colour colour) {
    constexpr double dot = 20;
    constexpr double inner = rose.radius / 2;
    // The outer dots are 40 from the middle, just on the dashed inner ring.
    for (const int dots : {-2, -1, 1, 2})
        shape.circle({dots * dot, 0}, 1.8, filled(glass::black).outlined(WHITE, lineWidth));
    const Paint paint = line(colour, 1.7);
    // Gaps of 4 units at the inner ring part the deviation bar in the middle from the course's two
    // ends. The bar is drawn centred, for no deviation.
    shape.line({0, -rose.radius + 10}, {0, -inner - 2}, paint)
        .line({-8, -inner - 12}, {8, -inner - 12}, paint)
        .line({0, -inner + 2}, {0, inner - 2}, paint)
        .line({0, inner + 2}, {0, rose.radius}, paint);
}

void drawGlideSlope(Shape& shape) {
    // From the middle of the rose at 127.5 this comes to 245.5, near the right edge of a screen
    // 255 wide.
    constexpr double x = 118;
    constexpr double dot = 21;
    for (const int dots : {-2, -1, 1, 2})
        shape.circle({x, dots * dot}, 1.8, line(WHITE));
    shape.line({x - 6, 0}, {x + 6, 0}, line(YELLOW, 1.7));
    shape.polygon({{x, -6}, {x + 3.8, 0}, {x, 6}, {x - 3.8, 0}}, line(MAGENTA, 1.3));
}

void drawAircraft(Shape& shape) {
    // The wider black pass has to come first: it leaves a dark edge of 0.7 around the yellow,
    // which keeps the symbol apart from lines beneath it.
    for (const Paint& paint : {line(glass::black, 3.2), line(YELLOW, 1.8)})
        shape.line({0, -8}, {0, 16}, paint)
            .line({-13, 0}, {13, 0}, paint)
            .line({-4.5, 12.5}, {4.5, 12.5}, paint);
}

} // namespace a320::nd
