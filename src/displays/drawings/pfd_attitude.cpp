/*
 * Draws the attitude part of a cockpit display: horizon and pitch ladder, bank scale, aircraft
 * symbol, flight director bars, flight path symbols and radio altitude. drawAttitudeSphere builds
 * the sphere in layers, with the earth at the back, then the ladder that carries the sky, then two
 * caps that give the window its shape. addAttitude lays the other parts over the gauge in stacking
 * order, with the failure covers last. In these drawings y is negative upwards, and ladderY turns
 * a pitch into a height.
 */
#include "displays/drawings/pfd.h"

#include "displays/gauges/flight_indicators.h"
#include "stage/snapshot.h"

#include <QtMath>

// Everything here is drawn about the centre of the sphere.
namespace a320::pfd {
namespace {

using namespace Colours;

constexpr Colour sky = 0x1490E0;
constexpr Colour earth = 0x8A4716;
constexpr QRectF window{-sphereHalfWidth, -sphereRadius, 2 * sphereHalfWidth, 2 * sphereRadius};
/// Above and below this the sphere is still: it holds the bank index and the radio altitude.
constexpr double ladderReach = 60;
/// How far the window's sides run straight, up and down, before they curve in.
constexpr double straightSide = 41;
constexpr double fdBarReach = 38;
constexpr double protectedBank = 67;

/// Where a pitch lies on the ladder, so that it comes to the centre at that attitude.
constexpr double ladderY(double degrees) {
    return attitudeScale::horizonY(degrees) - attitudeScale::levelY;
}

QPainterPath rectPath(const QRectF& rect) {
    QPainterPath path;
    path.addRect(rect);
    return path;
}

// Two arcs of the circle joined by straight sides. The corner angle is measured from the vertical
// to where the circle meets the window's sides, so sphereHalfWidth must not exceed sphereRadius,
// or asin has no result.
QPainterPath outline() {
    const double corner = qRadiansToDegrees(std::asin(sphereHalfWidth / sphereRadius));
    const QRectF circle = centred({}, 2 * sphereRadius, 2 * sphereRadius);
    QPainterPath path(polar({}, sphereRadius, -corner));
    // Qt measures arc angles counterclockwise from three o'clock, and a negative sweep goes
    // clockwise: a corner of 50 would give a top arc from 140 to 40 degrees. The second arcTo
    // first draws a line to its own start, which is the right side, and closeSubpath draws the
    // left.
    path.arcTo(circle, 90 + corner, -2 * corner);
    path.arcTo(circle, corner - 90, -2 * corner);
    path.closeSubpath();
    return path;
}

void drawLadder(Sprite& ladder) {
    constexpr double skyHeight = 100;
    Shape& lines = ladder.graphics();
    // The sky belongs to the ladder and the earth does not. The ladder lies over a brown
    // rectangle, so the lower edge of this one is the horizon.
    lines.rect({window.left(), -skyHeight, window.width(), skyHeight}, filled(sky));
    rule(lines, {window.left(), 0}, {window.right(), 0}, WHITE, 1.5);
    // Marks stand 2.5 degrees apart from -25 to 30. Step 0 is skipped because the horizon line is
    // already there.
    for (int step = -10; step <= 12; ++step) {
        if (step == 0)
            continue;
        const double degrees = step * 2.5;
        const double y = ladderY(degrees);
        // Multiples of 4 are whole tens and also get numbers; the other even steps are fives. Step
        // 4 is 10 degrees with reach 21, step 6 is 15 with reach 11, and step 7 is 17.5 with reach
        // 5.
        const double reach = step % 4 == 0 ? 21 : step % 2 == 0 ? 11 : 5;
        rule(lines, {-reach, y}, {reach, y}, WHITE, 1.2);
        if (step % 4 == 0)
            for (const double side : {-1, 1})
                ladder.addText({side * (reach + 11), y}, toText(std::abs(degrees)), glass::label);
    }
}

void drawBankIndex(Shape& shape) {
    constexpr double tip = -sphereRadius + 1.5;
    const Paint yellow = glass::line(YELLOW);
    shape.polygon({{0, tip}, {5.5, tip + 8}, {-5.5, tip + 8}}, yellow);
    // The sideslip index.
    shape.polygon({{-6.8, tip + 10.2}, {6.8, tip + 10.2}, {9.6, tip + 14.4}, {-9.6, tip + 14.4}},
                  yellow);
}

void drawRim(Sprite& rim) {
    constexpr double capHeight = sphereRadius - ladderReach;
    Shape& shape = rim.graphics();
    // The two strips hide the ladder more than 60 units from the centre, which keeps its marks
    // from running through the bank index and the radio altitude.
    shape.rect({window.left(), window.top(), window.width(), capHeight}, filled(sky));
    shape.rect({window.left(), ladderReach, window.width(), capHeight}, filled(earth));
    drawBankIndex(shape);
    // QPainterPath fills odd-even by default, so the outline inside the larger rectangle becomes a
    // hole and only the corners turn black. The rectangle is 2 units larger to leave no seam at
    // the window's edge.
    QPainterPath corners = rectPath(grown(window, 2));
    corners.addPath(outline());
    shape.path(corners, filled(glass::black));
}

/// The fixed index stands a little above the sky pointer, which turns with the sphere.
void drawBankScale(Shape& shape) {
    const Paint white = glass::line(WHITE, 1.2);
    // The arc ends at 30 degrees, so the marks at 45 stand apart from it. Marks run outwards from
    // the sphere's edge.
    shape.arc({}, sphereRadius, -30, 30, white);
    for (const double side : {-1, 1})
        for (const double bank : {10, 20, 30, 45}) {
            const double length = bank == 30 ? 8 : 5;
            shape.line(polar({}, sphereRadius, side * bank),
                       polar({}, sphereRadius + length, side * bank), white);
        }
    constexpr double top = -sphereRadius - 3;
    shape.polygon({{0, top}, {5.5, top - 8}, {-5.5, top - 8}}, glass::line(YELLOW, 1.5));
}

void drawAircraft(Shape& shape) {
    const Paint paint = filled(glass::black).outlined(YELLOW, 1.3).sharp();
    for (const double side : {-1, 1})
        shape.polygon({{side * 66, -2.4},
                       {side * 35, -2.4},
                       {side * 35, 9},
                       {side * 39.8, 9},
                       {side * 39.8, 2.4},
                       {side * 66, 2.4}},
                      paint);
    shape.rect(centred({}, 5.4, 5.4), paint);
}

/// A still part, as one picture: cheaper than its curves whenever the horizon moves under it.
Sprite& addStill(Sprite& page, const QRectF& area) {
    // The area is in the drawing's coordinates and has to leave room for line widths: the wings
    // reach 66 plus half an outline of 1.3, and their area goes to 68.
    return page.addAt<Snapshot>(sphereCentre, {}, area).content();
}

Clip& addHiddenAtCentre(Sprite& page, const QString& name, const QString& label) {
    Clip& clip = addHidden(page, name, label);
    clip.setPos(sphereCentre);
    return clip;
}

void addRollProtection(Sprite& page, const QString& name, double side) {
    auto& marker =
        page.addAt<Clip>(polar(sphereCentre, sphereRadius - 5, side * protectedBank), name);
    // With this turn the marker's y axis lies along the sphere's radius, and so do the two green
    // bars.
    marker.setRotation(side * protectedBank);
    Shape& inForce = marker.addFrame("GREEN");
    for (const double x : {-1.7, 1.7})
        rule(inForce, {x, -4.5}, {x, 4.5}, GREEN, 1.5);
    // The cross is turned back by the same angle, so it stands upright on either side.
    auto& lost = marker.addFrame("AMBER");
    lost.line({-3, -3}, {3, 3}, glass::line(AMBER, 1.5))
        .line({-3, 3}, {3, -3}, glass::line(AMBER, 1.5))
        .setRotation(-side * protectedBank);
    marker.addBlankFrame("OFF");
}

void addFlightDirector(Sprite& page) {
    // Both bars move along their own y. The roll bar's holder is turned, so it moves sideways.
    auto& pitch = page.addAt(sphereCentre - QPointF(0, restPosition::fdBar));
    pitch.add<FdBarAnimationGreen>("fd_pitch_bar");
    auto& roll = page.addAt(sphereCentre + QPointF(restPosition::fdBar, 0));
    roll.setRotation(90);
    roll.add<FdBarAnimationGreen>("fd_roll_bar");
}

void addFlightPathSymbols(Sprite& page) {
    Clip& track = addHiddenAtCentre(page, "blue_track_line", "CYAN");
    rule(track.graphics(), {0, -16}, {0, 0}, CYAN, 2);

    // The angles follow the order of the frames, LEVEL, DESCENT and CLIMB, and the two lists must
    // stay in step. Being static, the array outlives this call and can still be read by the
    // callback.
    static constexpr double pathAngles[] = {0, -3, 3};
    Clip& bird = addHiddenAtCentre(page, "bird", "LEVEL");
    bird.addFrames({"DESCENT", "CLIMB"});
    Shape& symbol = bird.graphics();
    // The whole symbol is drawn in wide black before the green, which leaves a dark edge of 0.65
    // along the lines.
    for (const Paint& paint : {stroked(glass::black, 3), glass::line(GREEN, 1.7)})
        symbol.circle({}, 5, paint)
            .line({-16, 0}, {-5, 0}, paint)
            .line({5, 0}, {16, 0}, paint)
            .line({0, -5}, {0, -11}, paint);
    bird.onFrame([&symbol](int frame) { symbol.setY(ladderY(pathAngles[frame - 1])); });
}

void addRadioAltitude(Sprite& page) {
    constexpr QPointF place(0, (ladderReach + sphereRadius) / 2 - 1);
    // addAltitude finds this field by the names rad_alt and txt, so a change to either has to be
    // made there too.
    auto& readout = page.addAt<Clip>(sphereCentre + place, "rad_alt");
    readout.addField({}, "txt", flag.sized(13).in(0xFF9900), "0");

    Clip& failed = addHiddenAtCentre(page, "red_ra", "RED");
    failed.graphics().rect(centred(place, 34, 15), filled(glass::black));
    failed.addText(place, "RA", flag);
}

void addFlags(Sprite& page) {
    constexpr QPointF fdPlace(-54, -48);
    Clip& director = addHiddenAtCentre(page, "red_fd", "RED");
    director.graphics().rect(centred(fdPlace, 22, 15), filled(glass::black));
    director.addText(fdPlace, "FD", flag);

    Clip& failed = addHiddenAtCentre(page, "att_red_cover", "RED");
    // The margin of 11 at the top reaches the base of the fixed bank index, which is 3 + 8 above
    // the sphere.
    failed.graphics().rect(window.adjusted(-8, -11, 8, 1), filled(glass::black));
    failed.addText({}, "ATT", flag.sized(18));
}

} // namespace

void drawAttitudeSphere(Sprite& sphere) {
    // The horizon's y falls as the nose rises, so the sphere stands on its head and its parts are
    // turned back again.
    constexpr double upsideDown = 180;
    constexpr QPointF centre(0, attitudeScale::levelY);
    sphere.setRotation(upsideDown);
    // A half turn takes the point (0, levelY) to (0, -levelY), and this position adds levelY
    // again, so parts placed at centre come out on sphereCentre.
    sphere.setPos(sphereCentre + centre);
    sphere.setMask(window.translated(centre));

    auto& ground = sphere.addAt<Clip>(centre, "brown_ground");
    // This rectangle is symmetrical about its centre and so needs no turning back.
    ground.graphics().rect(centred({}, window.width(), 2 * ladderReach + 2), filled(earth));
    auto& ladder = sphere.addAt<Clip>(centre, "ah");
    ladder.setRotation(upsideDown);
    drawLadder(ladder);
    // The rim lies over the ladder only above and below the window's straight sides.
    const QRectF cap = grown(window, 1).adjusted(0, 0, 0, -sphereRadius - straightSide + 1);
    // The first area ends at y = -39, two units past the point where the corners end at -41.
    // Moving it by -(top + bottom) gives its mirror image, which starts at 39. Both pictures are
    // given the whole rim to draw.
    for (const QRectF& area : {cap, cap.translated(0, -cap.top() - cap.bottom())}) {
        auto& rim = sphere.addAt<Snapshot>(centre, {}, area);
        rim.setRotation(upsideDown);
        drawRim(rim.content());
    }
}

Shape& drawFdBar(Sprite& bar) {
    Shape& shape = bar.graphics();
    // The black bar is longer by 0.5 at each end and thicker by 1, which leaves an even dark edge
    // round the green.
    rule(shape, {-fdBarReach - 0.5, 0}, {fdBarReach + 0.5, 0}, glass::black, 3);
    rule(shape, {-fdBarReach, 0}, {fdBarReach, 0}, GREEN, 2);
    return shape;
}

void addAttitude(Sprite& page) {
    page.add<GaugesAh>("ah");
    drawBankScale(addStill(page, {-66, -sphereRadius - 11, 132, 38}).graphics());
    addRollProtection(page, "roll_protection_marker_LHS", -1);
    addRollProtection(page, "roll_protection_marker_RHS", 1);
    addFlightDirector(page);
    drawAircraft(addStill(page, {-68, -5, 136, 16}).graphics());
    addFlightPathSymbols(page);
    addRadioAltitude(page);
    addFlags(page);
}

} // namespace a320::pfd
