/*
 * Draws the cabin pressure page: three dials on top, and below them the outline of the hull with
 * its valves and the two packs. drawPressPage opens the page and then calls the helpers in turn.
 * The hull has to be drawn before the valves, because each valve first blackens its stretch of the
 * outline and then gets a moving part over that gap.
 */
#include "displays/drawings/synoptic_pages.h"
#include "displays/drawings/synoptic_parts.h"

namespace a320 {
namespace {

using namespace synoptic;

constexpr Level dialRow{100};
constexpr double dialRadius = 34;
/// The needles rest pointing left.
constexpr double turn = -90;

/// The pressure hull.
constexpr QRectF hull{28, 164, 256, 68};

void drawDialName(Page& page, Column column, const QString& name, const QString& unit) {
    page.text(column.at(38), name);
    page.text(column.at(51), unit, glass::unit);
}

void drawDials(Page& page) {
    constexpr Column difference{54};
    drawDialName(page, difference, "ΔP", "PSI");
    dial::addDial(page.root(), difference.at(dialRow), "CABIN_PSI", dials::PressPSIGauge,
                  {.radius = dialRadius,
                   .turn = turn,
                   .ticks = {4},
                   .numbers = {{0, "0", true}, {8, "8", true}},
                   .zones = {{-1, -0.4, Colours::AMBER}, {8.5, 9.46, Colours::AMBER}},
                   .digits = {34, 18}});

    constexpr Column climb{156};
    drawDialName(page, climb, "V/S", "FT/MIN");
    // The scale counts in feet per minute while the figures stand for thousands and carry no sign:
    // -2000 and 2000 both read "2".
    dial::addDial(page.root(), climb.at(dialRow), "CABIN_VS", dials::PressVSGauge,
                  {.radius = dialRadius,
                   .turn = turn,
                   .ticks = {-1000, 1000},
                   .numbers = {{-2000, "2"}, {0, "0", true}, {2000, "2"}},
                   .digits = {42, 0}});

    constexpr Column altitude{264};
    drawDialName(page, altitude, "CAB ALT", "FT");
    // This dial sets its arc itself, and the red zone from 9550 runs to the arc's very end at
    // 11000. Change the two together.
    dial::addDial(page.root(), altitude.at(dialRow), "CABIN_ALT", dials::PressALTGauge,
                  {.radius = dialRadius,
                   .turn = turn,
                   .arc = {0, 11000},
                   .ticks = {5000},
                   .numbers = {{0, "0", true}, {10000, "10"}},
                   .zones = {{9550, 11000, Colours::RED}},
                   .digits = {38, 18}});
}

// One frame of a flap's clip, selected by its label. The angle has no sign here, since drawFlap
// applies the direction of the swing.
struct FlapState {
    const char* label;
    Colour colour;
    /// Degrees from shut.
    double opening;
};

/// A flap that fills a gap in the hull from `hinge` to `tip`, and swings clockwise or against it.
void drawFlap(Page& page, const QString& name, QPointF hinge, QPointF tip, double sense) {
    constexpr double pin = 1.8;
    constexpr FlapState states[] = {
        {"CLOSED_GREEN", Colours::GREEN, 0}, {"OPEN_GREEN", Colours::GREEN, 75},
        {"OPEN_AMBER", Colours::AMBER, 75},  {"CLOSED_AMBER", Colours::AMBER, 0},
        {"TRANSIT", Colours::AMBER, 38},     {"PARTLY_OPEN", Colours::GREEN, 38}};
    // The black line wipes out the hull's outline between hinge and tip; without it the wall would
    // still seem closed behind an open flap.
    page.fixed()
        .line(hinge, tip, stroked(glass::black, 3))
        .circle(hinge, pin, filled(glass::black).outlined(Colours::WHITE));
    Clip& flap = page.clip(name, hinge);
    for (const FlapState& state : states) {
        // A positive angle turns clockwise on the screen. The inlet's vector (-18, 0) turned by
        // -75 degrees becomes about (-4.7, 17.4), so the open flap hangs below the floor.
        const QPointF end = QTransform().rotate(sense * state.opening).map(tip - hinge);
        // Starting at 16% of the length, 2.9 units for a flap of 18, keeps the line clear of the
        // pin, whose radius is 1.8.
        flap.addFrame(state.label).line(end * 0.16, end, glass::line(state.colour, 1.8));
    }
}

void drawVentilation(Page& page) {
    constexpr double length = 18;
    constexpr Column inlet{76};
    constexpr Column extract{132};
    const double floor = hull.bottom();
    page.legend("VENT_TEXT", {(inlet.x + extract.x) / 2, floor - 32}, "VENT");
    page.legend("INLET_VALVE_TEXT", inlet.at(floor - 15), "INLET", normallyWhite, dense);
    // The inlet is hinged at x 85 and the extract at 123, on the sides that face each other. Their
    // opposite senses make both flaps open downwards, out of the hull.
    drawFlap(page, "INLET_VALVE_POSITION", inlet.shifted(length / 2).at(floor),
             inlet.shifted(-length / 2).at(floor), -1);
    page.legend("EXTRACT_VALVE_TEXT", extract.at(floor - 15), "EXTRACT", normallyWhite, dense);
    drawFlap(page, "EXTRACT_VALVE_POSITION", extract.shifted(-length / 2).at(floor),
             extract.shifted(length / 2).at(floor), 1);

    const Column wall{hull.right()};
    page.legend("SAFETY_VALVE_TEXT", wall.shifted(-6).at(hull.top() + 15), "SAFETY", normallyWhite,
                dense.right());
    // Hinged at its lower end, y 194, this flap swings clockwise to the right and so opens outside
    // the wall.
    drawFlap(page, "SAFETY_VALVE_POSITION", wall.at(hull.top() + 12 + length),
             wall.at(hull.top() + 12), 1);
}

/// Shut, the valve lies in the floor. It stands upright when fully open.
void drawOutflowValve(Page& page) {
    const QPointF hinge(224, hull.bottom());
    const dial::Scale scale{dials::PressOutflowValuePositionGauge, 32, turn};
    const Paint pen = glass::line(Colours::WHITE);
    Shape& shape = page.fixed();
    shape.line(hinge, hinge + scale.at(0), stroked(glass::black, 3))
        .arc(hinge, scale.radius, scale.angleOf(0), scale.angleOf(90), pen)
        .circle(hinge, 1.8, filled(glass::black).outlined(Colours::WHITE));
    // The opening is marked in quarters up to 90 degrees. The shut position gets no mark, as the
    // arc begins there, in the floor.
    for (const double opening : {22.5, 45.0, 67.5, 90.0})
        shape.line(hinge + scale.at(opening), hinge + scale.at(opening, -3), pen);
    dial::addNeedle(page.root(), hinge, "OUTFLOW_VALVE_POSITION", scale, 15, 0.09);
}

} // namespace

void drawPressPage(Sprite& root) {
    Page page(root);
    page.open("CAB PRESS", {48, 13});
    drawLandingElevation(page, 13);
    drawDials(page);

    constexpr Level controllers{152};
    page.legend("SYS1", leftSide.at(62, controllers.y), "SYS 1", normallyGreen);
    page.flag("MAN_SYS", centre.at(hull.top() + 13), "MAN", glass::label, {green, amber});
    page.flag("SYS2", rightSide.at(62, controllers.y), "SYS 2", glass::label, normallyGreen);

    // Comes before both valve helpers: drawn after them, the outline would close the gaps they
    // make.
    page.fixed().roundRect(hull, 9, outline());
    drawVentilation(page);
    drawOutflowValve(page);
    for (const Side& side : bothSides)
        addSource(page, side.name("PACK#"), side.at(114, 260), side.name("PACK #"));
}

} // namespace a320
