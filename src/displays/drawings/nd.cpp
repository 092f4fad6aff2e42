/*
 * Builds the navigation display as one clip with a frame for each mode, and keeps in step
 * everything that depends on the mode or on how far the route has moved. Parts are tied to the
 * frames they show on, while the map and the aircraft symbol are moved by handlers that run with
 * the frame. Miles flown are read back from the route's y, and from them come the active waypoint,
 * the distance written and the white mark. The page's frames have to exist first, and the route
 * before the guidance that listens to it.
 */
#include "displays/drawings/nd.h"

#include "displays/drawings/blank_screen.h"
#include "displays/drawings/dial_kit.h"
#include "displays/gauges/flight_indicators.h"
#include "displays/gauges/pfd_scales.h"

namespace a320::nd {
namespace {

using namespace Colours;

// Counts from 1 as the clip's frames do, so the order must match the labels that `drawPage` gives
// to `addFrames`: PLAN is the fifth label and `Plan` is 5.
enum Mode { Arc = 1, RoseNav, RoseVor, RoseIls, Plan };
using Modes = std::vector<int>;

constexpr double left = 5;
constexpr double right = 250;
constexpr double linePitch = 10.5;
const TextFormat value = label.in(GREEN);
constexpr TextFormat flag{Face::DisplayBold, 12, RED, Align::Centre, Anchor::Middle};

/// The lines of text in the upper corners, counted from 0.
constexpr double lineY(int line) {
    return 9 + line * linePitch;
}

struct Waypoint {
    const char* name;
    /// Miles to the right of the first leg, and along it.
    QPointF miles;
};

// In the order flown. The first three share x = 0, so that leg is straight up the screen;
// `activeWaypoint` relies on y growing along it.
constexpr Waypoint waypoints[] = {{"ALPHA", {0, 4}},
                                  {"BRAVO", {0, 8.5}},
                                  {"DELTA", {0, 15}},
                                  {"ROMEO", {2.5, 19.5}},
                                  {"TANGO", {2.5, 24}}};

/// As far as the route ever moves.
constexpr const Waypoint* endOfFirstLeg = &waypoints[2];

// Miles ahead become negative y, since y grows downwards. Taking off the rest position cancels the
// route's own y at rest, so mile 0 then lies on the aircraft. `milesFlownAt` must stay the inverse
// of this: with the route 4 miles' worth of units below its rest, ALPHA is at the aircraft.
QPointF onRoute(QPointF miles) {
    return {miles.x() * routeUnitsPerMile, -miles.y() * routeUnitsPerMile - restPosition::route};
}

/// A part of `parent` that is drawn only in those modes of the page.
Sprite& addPart(Clip& page, Sprite& parent, const Modes& modes, QPointF pos = {}) {
    auto& part = parent.addAt(pos);
    // The frames are always the page's, even when the part sits in another parent, so a part of a
    // hidden cover needs both its mode and the cover to be visible.
    page.showOnFrames(part, modes);
    return part;
}

Sprite& addPart(Clip& page, const Modes& modes, QPointF pos = {}) {
    return addPart(page, page, modes, pos);
}

NdRoute& addRoute(Clip& page) {
    // Both views come to 16 page units a mile (160 / 10 and 80 / 5). The scale is set once,
    // outside the frame handler, so a view with another ratio would draw the route at the wrong
    // size.
    static_assert(arc.radius / arc.miles == rose.radius / rose.miles, "One map serves both views");
    auto& map = addPart(page, {Arc, RoseNav, Plan});
    map.setScale(arc.radius / arc.miles / routeUnitsPerMile);
    page.onFrame([&map](int mode) {
        const View& view = mode == Arc ? arc : rose;
        // Stops the route 0.6 miles short of the compass: 9.4 miles ahead in the arc and 4.4 in
        // the rose. The arc shows 2 miles behind the aircraft, the rose as much behind as ahead.
        const double ahead = (view.miles - 0.6) * routeUnitsPerMile;
        const double behind = mode == Arc ? 2 * routeUnitsPerMile : ahead;
        map.setPos(view.centre);
        // In the map's own units, before its scale. It reaches further to the right than to the
        // left, where the later legs and the waypoints' names lie.
        map.setMask(QRectF(QPointF(-20, -ahead), QPointF(80, behind)));
    });
    return map.add<NdRoute>("nd_route");
}

void addCompasses(Clip& page) {
    drawArcCompass(addPart(page, {Arc}, arc.centre));
    drawRoseCompass(addPart(page, {RoseNav, RoseVor, RoseIls}, rose.centre));
    drawPlanRings(addPart(page, {Plan}, rose.centre));
    drawCourse(addPart(page, {RoseVor}, rose.centre).graphics(), CYAN);
    // The course and the glide slope share one shape, so they appear and vanish together.
    Shape& ils = addPart(page, {RoseIls}, rose.centre).graphics();
    drawCourse(ils, MAGENTA);
    drawGlideSlope(ils);
}

void addAircraft(Clip& page) {
    Shape& aircraft = page.addShape();
    drawAircraft(aircraft);
    // The symbol is shown in every mode and only changes place, to stay at the centre of the
    // compass in use.
    page.onFrame([&aircraft](int mode) { aircraft.setPos((mode == Arc ? arc : rose).centre); });
}

/// Without a heading the compass, the map and all that depends on them are gone.
void addHeadingFlag(Clip& page) {
    auto& cover = page.add<Clip>("hdg_red_cover");
    cover.addBlankFrame("RED");
    cover.graphics().rect(screen, filled(glass::black));
    const Paint red = glass::line(RED, lineWidth);
    // The red arcs keep the radii and the reach of the white ones in `drawArcCompass`, 50, 75 and
    // 90 degrees to each side, so a change there belongs here too.
    Shape& arcs = addPart(page, cover, {Arc}, arc.centre).graphics();
    arcs.arc({}, arc.radius, -50, 50, red).arc({}, arc.radius * 0.75, -75, 75, red);
    arcs.arc({}, arc.radius * 0.5, -90, 90, red).circle({}, 3, red);
    Shape& rings = addPart(page, cover, {RoseNav, RoseVor, RoseIls, Plan}, rose.centre).graphics();
    rings.circle({}, rose.radius, red).circle({}, rose.radius / 2, red).circle({}, 3, red);

    const double middle = screen.center().x();
    cover.addText({middle, 70}, "HDG", flag);
    // Left out of the VOR and ILS roses, which have no map to lose.
    auto& noMap = addPart(page, cover, {Arc, RoseNav, Plan}, {middle, 110});
    noMap.graphics().rect(centred({}, 96, 13), filled(glass::black));
    noMap.addText({}, "MAP NOT AVAIL", flag.sized(10.5));
    cover.hide();
}

void addSpeeds(Clip& page) {
    // Both numbers are set from their right end, so more digits grow towards the label: GS ends at
    // x = 37 and TAS at 80, with the TAS label starting between them at 42.
    constexpr QPointF groundSpeedEnd(left + 32, lineY(0));
    constexpr QPointF airspeedEnd(left + 75, lineY(0));
    page.addText({left, lineY(0) + 0.5}, "GS", small.left());
    page.addField(groundSpeedEnd, "GS", value.sized(10).right());
    page.addText({left + 37, lineY(0) + 0.5}, "TAS", small.left());
    page.addField(airspeedEnd, "TAS", value.sized(10).right());
    auto& dashes = page.add<Clip>("tas_green_dashes");
    // Ends at the same point as the TAS number, so the two would overprint if both were shown.
    dashes.addFrame<Sprite>("GREEN").addText(airspeedEnd, "---", value.sized(10).right());
    dashes.hide();
}

void addWind(Clip& page) {
    const auto write = [](Sprite& frame, const char* direction, const char* speed) {
        frame.addText({left, lineY(1)}, {}, value.left())
            .setRuns({{direction, value}, {"/", label}, {speed, value}});
    };
    auto& wind = page.add<Clip>("wind");
    auto& headwind = wind.addFrame<Sprite>("HEADWIND");
    write(headwind, "360", "10");
    // The arrow hangs below the text, from y = 27.5 down to its tip at 42.5. It points down the
    // screen because a wind from 360 meets an aircraft that heads north.
    const QPointF tip(left + 8, lineY(3) + 2);
    headwind.graphics()
        .line(tip - QPointF(0, 15), tip, glass::line(GREEN, lineWidth))
        .polyline({tip + QPointF(-3, -4.5), tip, tip + QPointF(3, -4.5)},
                  glass::line(GREEN, lineWidth));
    write(wind.addFrame<Sprite>("UNKNOWN"), "---", "---");
}

void writeRight(Sprite& block, int line, const TextRuns& runs) {
    block.addText({right, lineY(line)}, {}, label.right()).setRuns(runs);
}

void writeStation(Sprite& block, const char* receiver, const char* frequency, const char* ident,
                  Colour colour) {
    // The colour alone tells the two kinds of station apart: magenta also colours the frequency
    // and the ident, while any other colour leaves those white and goes to the course only.
    const bool localizer = colour == MAGENTA;
    const TextFormat tuned = label.in(localizer ? MAGENTA : WHITE);
    writeRight(block, 0, {{receiver, label}, {frequency, tuned}});
    writeRight(block, 1, {{"CRS ", label}, {"360", label.in(colour)}, {"°", label.in(CYAN)}});
    writeRight(block, 2, {{ident, tuned}});
}

/// The waypoint that the aircraft flies to, for that many miles flown along the route.
int activeWaypoint(double milesFlown) {
    // A waypoint stays active until it is passed: at exactly 4 miles the answer is still 0
    // (ALPHA), at 5 it is 1. The search stops at DELTA, so 20 miles gives 2 and the later
    // waypoints are never returned. Before the start it gives 0.
    const Waypoint* next = waypoints;
    while (next != endOfFirstLeg && next->miles.y() < milesFlown)
        ++next;
    return int(next - waypoints);
}

double milesFlownAt(double routeY) {
    return (routeY - restPosition::route) / routeUnitsPerMile;
}

/// As far as the corner has room for.
double milesTo(const Waypoint& next, double milesFlown) {
    // With 16 miles flown DELTA is behind, and the distance stays at 0.0 instead of going
    // negative.
    return std::clamp(next.miles.y() - milesFlown, 0.0, 99.9);
}

void writeNextWaypoint(TextField& name, TextField& distance, const Waypoint& next,
                       double milesFlown) {
    const double miles = milesTo(next, milesFlown);
    // The course can be a fixed 360 because the active waypoint is never beyond the straight first
    // leg.
    name.setRuns({{next.name + QString(' '), label}, {"360", value}, {"°", label.in(CYAN)}});
    distance.setRuns({{QString::number(miles, 'f', 1), value}, {" NM", small.in(CYAN)}});
}

/// The upper right corner: the waypoint ahead and the time there, or the station in use.
void addGuidance(Clip& page, NdRoute& route) {
    Sprite& next = addPart(page, {Arc, RoseNav, Plan});
    auto& waypoint = next.addText({right, lineY(0)}, {}, label.right());
    auto& distance = next.addText({right, lineY(1)}, {}, label.right());
    // Holds the route and both fields by reference, so they must live as long as the route can
    // call it. Text and white mark are set from the same index and cannot disagree.
    route.moved = [&route, &waypoint, &distance] {
        const double milesFlown = milesFlownAt(route.y());
        const int active = activeWaypoint(milesFlown);
        writeNextWaypoint(waypoint, distance, waypoints[active], milesFlown);
        route.showActiveWaypoint(active);
    };
    // Run once by hand, as the fields start empty and would stay so until the route first moves.
    route.moved();
    next.addText({right - 13.2, lineY(2)}, ":", value);
    // The clock's fields are children of the page, not of `next`, and so need their own modes. The
    // hours end at x = 234 and the minutes at 250, with the colon between them.
    page.showOnFrames(page.addField({right - 16, lineY(2)}, "ND_CLOCK_HOURS", value.right(), "12"),
                      {Arc, RoseNav, Plan});
    page.showOnFrames(page.addField({right, lineY(2)}, "ND_CLOCK_MINUTES", value.right(), "00"),
                      {Arc, RoseNav, Plan});
    writeStation(addPart(page, {RoseVor}), "VOR1 ", "113.10", "TRN", CYAN);
    writeStation(addPart(page, {RoseIls}), "ILS1 ", "109.50", "ITRN", MAGENTA);
}

/// A lower corner: the receiver, its station and the distance to it.
void addNavaid(Clip& page, int number, double x, const char* ident, double miles) {
    const Modes modes{Arc, RoseNav, RoseVor, RoseIls};
    const QPointF corner(x, 225);
    const QPointF down(0, linePitch);
    Sprite& block = addPart(page, modes, corner);
    block.addText({}, "VOR" + QString::number(number), label.left());
    block.addText(down, ident, label.left());
    block.addText(2 * down + QPointF(24, 0.5), "NM", small.in(CYAN).left());

    // The first needle is drawn with one line and the second with two.
    const Paint white = glass::line(WHITE, 0.9);
    // Stands on the outer side of its text: 7 to the left of the first block, 39 to the right of
    // the start of the second.
    Shape& needle = block.addAt<Shape>({number == 1 ? -7.0 : 39.0, 0});
    if (number == 1)
        needle.line({0, -4}, {0, 1}, white)
            .polygon({{0, 1}, {3, 8}, {-3, 8}}, white)
            .line({0, 8}, {0, 20}, white);
    else
        needle.line({0, -4}, {0, 1}, white)
            .polyline({{-1.4, 20}, {-1.4, 8}, {-3.6, 8}, {0, 1}, {3.6, 8}, {1.4, 8}, {1.4, 20}},
                      white);

    // Added to the page and not to the block, so it repeats the block's corner and its modes. It
    // is two lines down, level with the "NM".
    auto& distance = dial::addNdDistance(page, corner + 2 * down, "DME" + QString::number(number));
    distance.setValue(miles);
    page.showOnFrames(distance, modes);
}

void addTrafficMessage(Clip& page) {
    struct Message {
        const char* text;
        Colour colour;
    };
    constexpr Message messages[] = {{"TA ONLY", WHITE},
                                    {"TCAS", AMBER},
                                    {"TCAS STBY", WHITE},
                                    {"REDUCE RANGE", AMBER},
                                    {"CHANGE MODE", AMBER}};
    auto& clip = page.addAt<Clip>({screen.center().x(), 245}, "tcas_message");
    clip.graphics().rect(centred({}, 110, 12), filled(glass::black).outlined(WHITE, 0.7));
    // The frame's label is the text with underscores, so "TA ONLY" is shown by the frame
    // "TA_ONLY". Changing a text renames its frame. The box belongs to the clip itself and stays
    // behind each of them.
    for (const auto& [text, colour] : messages)
        clip.addFrame<Sprite>(QString(text).replace(' ', '_')).addText({}, text, label.in(colour));
    clip.hide();
}

} // namespace

std::vector<Clip*> drawRoute(Clip& route) {
    // The line starts 6 miles behind the start, so that it still runs on behind the aircraft
    // there.
    QList<QPointF> legs{onRoute({0, -6})};
    for (const Waypoint& waypoint : waypoints)
        legs.append(onRoute(waypoint.miles));
    route.addFrame("GREEN").polyline(legs, glass::line(GREEN, lineWidth));
    route.addFrame("DASHED").polyline(legs, glass::line(GREEN, lineWidth).dashed(5, 4));
    route.addFrame("TEMPORARY").polyline(legs, glass::line(YELLOW, lineWidth).dashed(5, 4));

    // The waypoint flown to is white, the others green.
    std::vector<Clip*> marks;
    for (const Waypoint& waypoint : waypoints) {
        // The marks are children of the route, not of one of its frames, so they stay whichever
        // line style is shown.
        Clip& mark = route.addAt<Clip>(onRoute(waypoint.miles));
        for (const auto& [state, colour] : {std::pair{"GREEN", GREEN}, {"WHITE", WHITE}}) {
            Sprite& frame = mark.addFrame<Sprite>(state);
            frame.graphics().polygon(
                {polar({}, 3, 0), polar({}, 3, 90), polar({}, 3, 180), polar({}, 3, 270)},
                filled(glass::black).outlined(colour, lineWidth));
            frame.addText({6, 0}, waypoint.name, value.sized(8).left().in(colour));
        }
        // The order of `waypoints` is kept, so that an index from `activeWaypoint` also finds its
        // mark.
        marks.push_back(&mark);
    }
    return marks;
}

void drawPage(Clip& page) {
    page.addFrames({"ARC", "ROSE_NAV", "ROSE_VOR", "ROSE_ILS", "PLAN"});
    addCompasses(page);
    NdRoute& route = addRoute(page);
    addAircraft(page);
    addGuidance(page, route);
    addWind(page);
    // Added after the compass, map, guidance and wind, which its black rectangle is to hide, and
    // before the speeds, which do not depend on the heading.
    addHeadingFlag(page);
    addSpeeds(page);
    addNavaid(page, 1, left + 11, "TRN", 12.4);
    addNavaid(page, 2, right - 43, "SIM", 47);
    addTrafficMessage(page);
    drawBlankScreen(page.add<Clip>("nd_blank_screen"), screen);
}

double milesToGo(double routeY) {
    // Goes through the same two helpers as the page, but without rounding: 12 miles flown gives 3
    // miles to DELTA.
    const double milesFlown = milesFlownAt(routeY);
    return milesTo(waypoints[activeWaypoint(milesFlown)], milesFlown);
}

} // namespace a320::nd
