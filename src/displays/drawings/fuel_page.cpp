/*
 * Builds the fuel page: the wing with its tanks, the pumps and pipes up to the engines, the cross
 * feed, the APU feed and the totals. The named levels and distances at the top tie the helpers
 * together, since pipes from different helpers meet only because they use the same ones. The
 * variant passes from drawFuelPage to the pipe helpers and decides whether a run is one named line
 * or several. The wing must be drawn first, as it blacks out the places where the pumps go.
 */
#include "displays/drawings/synoptic_pages.h"
#include "displays/drawings/synoptic_parts.h"

namespace a320 {
namespace {

using namespace synoptic;

constexpr Level used{36};
// Where a level has a second number, it is the half height of what stands there, and pipes use it
// to end at the edge of a pump or valve.
constexpr Level engineValve{58, valveRadius};
constexpr Level apuFeed{80};
constexpr Level crossFeed{96};
constexpr Level centreFeed{114};
constexpr Level manifold{126};
constexpr Level pump{147, pumpSize / 2};
constexpr Level quantity{175, 7.5};
constexpr Level transferValve{187};
constexpr Level temperature{214};

// Distances from the middle.
constexpr double engineLine = 92;
// The pumps and walls are measured outwards and used for both wings, so a change here moves both
// sides.
constexpr double inboardPump = 66;
constexpr double centrePump = 15;
constexpr double centreWall = 40;
constexpr double innerWall = 114;
constexpr double wingTip = 156;

/// The first displays show each length of pipe in its own state, the later ones whole runs.
bool showsEveryPipe(AircraftVariant variant) {
    return variant == AircraftVariant::EISI;
}

/// The wing tapers from the centre tank to the tip.
double along(double distance, double atRoot, double atTip) {
    // Inside the centre wall the fraction is held at 0, so the skin is level across the centre
    // tank. At the inner wall it is 74 / 116, about 0.64, which puts the upper skin near 152.6 and
    // the lower near 200.2.
    return std::lerp(atRoot, atTip,
                     std::max(0.0, (distance - centreWall) / (wingTip - centreWall)));
}

QPointF upperSkin(const Side& side, double distance) {
    return side.at(distance, along(distance, pump.y - 4, 158));
}

QPointF lowerSkin(const Side& side, double distance) {
    return side.at(distance, along(distance, 204, 198));
}

void drawWing(Page& page, const Side& side) {
    const Paint pen = glass::line(Colours::WHITE, 1.1);
    Shape& wing = page.fixed();
    // Each side draws half the outline, from the middle out to the tip and back, and the halves
    // meet in the middle without a line between them.
    wing.polyline({upperSkin(side, 0), upperSkin(side, centreWall), upperSkin(side, wingTip),
                   lowerSkin(side, wingTip), lowerSkin(side, centreWall), lowerSkin(side, 0)},
                  pen);
    wing.line(upperSkin(side, centreWall), lowerSkin(side, centreWall), pen);
    // This wall stops at the transfer valve's level. The valve's own clip fills the rest, down to
    // the lower skin.
    wing.line(upperSkin(side, innerWall), side.at(innerWall, transferValve.y), pen);
    // The pumps are set into the upper skin.
    for (const double distance : {centrePump, inboardPump, engineLine})
        wing.rect(side.column(distance).box(pump, pumpSize), filled(glass::black));
}

/// A flap in the wall between the outer and the inner tank.
void drawTransferValves(Page& page, const Side& side) {
    const QPointF hinge = side.at(innerWall, transferValve.y);
    // The skin slopes, so the gap is measured at the wall: about 200.2 - 187 = 13.2.
    const double length = lowerSkin(side, innerWall).y() - hinge.y();
    Clip& valves = page.clip(side.name("@_WING_TRANSFER_VALVES"), hinge);
    // The line turns about its foot on the lower skin. At 0 it stands upright and closes the gap,
    // at 45 it leans inwards, and at 90 an arrow halfway up the gap takes its place.
    const auto addState = [&](const QString& label, Colour colour, double opening) {
        const QPointF foot(0, length);
        Shape& frame = valves.addFrame(label);
        if (opening < 90)
            frame.line(foot, polar(foot, length, -side.sign * opening), glass::line(colour, 1.8));
        else
            frame.polygon(arrowHead({side.sign * 4, length / 2}, side.inwards()),
                          glass::line(colour));
    };
    for (const Ink& ink : {green, amber}) {
        addState(QString("CLOSED_") + ink.label, *ink.colour, 0);
        addState(QString("OPEN_") + ink.label, *ink.colour, 90);
    }
    // The valve in transit has an amber state only, so this label carries no ink.
    addState("TRANSIT", Colours::AMBER, 45);
}

/// A quantity pulses only for an advisory, so only once a drill asks for it. The resting value is
/// given before the parts are bound, which leaves the pulse timer idle.
void addTankReadout(Page& page, const QString& name, QPointF end, double resting) {
    const DialClass::Parts parts = dials::FuelBox.parts;
    auto& readout = page.root().addAt<RotaryPointer>(end, name, dials::FuelBox);
    // The pulsing is set up before the first value is given, with a parameter that starts as
    // false.
    readout.setPulsing({.parameter = {.value = "false"}});
    readout.setValue(resting);
    // The dial's parts are looked up by name, so a needle is added although only the digits are
    // meant to show.
    readout.add<Clip>(parts.needle).hide();
    dial::addDigits(readout, {}, dials::FuelBox, glass::value);
    // The value was set before there were digits to show it, so the text is written by hand. This
    // has to follow addDigits, and onCreate comes after both.
    readout.child<TextField>(parts.whole).setText(toText(resting));
    readout.onCreate();
}

void drawTanks(Page& page, const Side& side) {
    const Column outer = side.column((innerWall + wingTip) / 2);
    const Column inner = side.column((centreWall + innerWall) / 2);
    const auto drawTank = [&](const QString& tank, Column column, int digits, double contents,
                              const char* degrees) {
        // Numbers are aligned on their right end, so half their width is added to centre them: 1.5
        // digits for the outer tank and 2 for the inner. shifted() moves to the right in both
        // wings.
        const QPointF end = column.shifted(digits * digitWidth / 2).at(quantity);
        addTankReadout(page, side.name("@_" + tank), end, contents);
        // The dashes are two digits wide and centred one digit before the end, so they cover the
        // last two digits.
        page.dashes(side.name("@_" + tank + "_TANK_AMBER_LINES"), end - QPointF(digitWidth, 0),
                    2 * digitWidth);
        page.value(side.name("TEMPERATURE_@_" + tank), column.shifted(5).at(temperature), degrees,
                   glass::value.right().sized(10.5));
        page.unit(column.shifted(7).at(temperature), "°C");
    };
    drawTank("OUTER", outer, 3, 690, "-8");
    drawTank("INNER", inner, 4, 2430, "+2");
    page.halfBox(side.name("@_OUTER_TANK_AMBER_BOX"), outer.box(quantity, 32));
    drawTransferValves(page, side);
}

void drawWingPumps(Page& page, const Side& side, AircraftVariant variant) {
    const Column main = side.column(engineLine);
    const Column inboard = side.column(inboardPump);
    // The pumps count from left to right in both wings.
    const QString mainPump = side.name(side.isLeft() ? "@_TANK_PUMP1" : "@_TANK_PUMP2");
    const QString otherPump = side.name(side.isLeft() ? "@_TANK_PUMP2" : "@_TANK_PUMP1");
    page.pump(mainPump, main.at(pump));
    page.pump(otherPump, inboard.at(pump));

    // With separate pipes this line is only the level piece between the pumps' risers. Otherwise
    // the risers are added at its two ends, and the whole run from pump to pump changes state as
    // one.
    Points joining{inboard.at(manifold), main.at(manifold)};
    if (showsEveryPipe(variant)) {
        page.line(mainPump + "_LINE", main.above(pump), main.at(manifold));
        page.line(otherPump + "_LINE", inboard.above(pump), inboard.at(manifold));
    } else {
        joining.prepend(inboard.above(pump));
        joining.append(main.above(pump));
    }
    page.line(side.name("@_TANK_PUMPS_LINE"), joining);
}

void drawEngineFeed(Page& page, const Side& side, AircraftVariant variant) {
    const Column main = side.column(engineLine);
    // The first display splits the main pipe at the cross feed, so that the parts below and above
    // it can differ. The other displays have one line under a name of its own.
    if (showsEveryPipe(variant)) {
        page.line(side.name("@_WING_MAIN_LINE1"), main.at(manifold), main.at(crossFeed));
        page.line(side.name("@_WING_MAIN_LINE2"), main.at(crossFeed), main.below(engineValve));
    } else {
        page.line(side.name("@_WING_MAIN_LINE3"), main.at(manifold), main.below(engineValve));
    }
    page.valve(side.name("ENG#_VALVE"), main.at(engineValve), Pipe::Vertical);

    const Column fromCentre = side.column(centrePump);
    page.pump(side.name("CENTRE_TANK_PUMP#"), fromCentre.at(pump), false);
    page.line(side.name("CENTRE_TANK_PUMP#_LINE1"), fromCentre.above(pump),
              fromCentre.at(centreFeed));
    // The centre tank joins the main pipe at 114, between the manifold at 126 and the cross feed
    // at 96.
    page.line(side.name("CENTRE_TANK_PUMP#_LINE2"), fromCentre.at(centreFeed), main.at(centreFeed));

    const QPointF end = main.shifted(2 * digitWidth).at(used);
    page.text(main.at(used.y - 16), side.number, engineNumber);
    page.value(side.name("USED_ENG#"), end, "1560");
    // These cover the last two digits with a dash apiece, centred half a digit and one and a half
    // digits before the end.
    page.dashes(side.name("USED_ENG#_AMBER_LINES1"), end - QPointF(1.5 * digitWidth, 0), 6);
    page.dashes(side.name("USED_ENG#_AMBER_LINES2"), end - QPointF(0.5 * digitWidth, 0), 6);
}

/// The closed valve sits on the pipes from both engines' feeds.
void drawCrossFeed(Page& page, AircraftVariant variant) {
    constexpr double gap = 24;
    for (const Side& side : bothSides) {
        // The pipe ends at the valve's edge, so the valve's symbol stays clear of it.
        const QPointF from = side.at(engineLine, crossFeed.y);
        const QPointF to = side.at(valveRadius, crossFeed.y);
        if (showsEveryPipe(variant))
            page.line(side.name("X_FEED_LINE#"), from, to);
        else
            page.fixed().line(from, to, glass::line(Colours::GREEN));
    }

    // The last lengths on either side, in the colour of what flows through the open valve.
    Clip& link = page.figure("X_FEED_LINE", {}, normallyOff, [](Sprite& line) {
        for (const Side& side : bothSides)
            line.graphics().line(side.at(gap, crossFeed.y), side.at(valveRadius, crossFeed.y),
                                 glass::line(Colours::GREEN));
    });
    // The link is made first because the handler below needs it. Testing only the start of the
    // label accepts OPEN in whatever colour follows it.
    Clip& valve =
        page.valve("X_FEED_VALVE", centre.at(crossFeed), Pipe::Horizontal, Normally::Closed);
    valve.onFrame(
        [&](int) { link.gotoAndStop(valve.currentLabel().startsWith("OPEN") ? "GREEN" : "OFF"); });
}

void drawApuFeed(Page& page, AircraftVariant variant) {
    const Column main = leftSide.column(engineLine);
    // The first display needs room for a valve between the pipe and the arrow, so its arrow stands
    // 32 from the pipe and not 16.
    const Column arrow = main.shifted(showsEveryPipe(variant) ? -32 : -16);
    if (showsEveryPipe(variant)) {
        const Column valve = main.shifted(-20);
        page.line("APU_LINE1", main.at(apuFeed), valve.shifted(valveRadius).at(apuFeed));
        page.valve("APU_VALVE", valve.at(apuFeed), Pipe::Horizontal, Normally::Closed);
    } else {
        // The name follows the pattern of the wing's main pipes, yet this is the branch to the
        // APU's arrow.
        page.line("LEFT_WING_MAIN_LINE2", main.at(apuFeed), arrow.at(apuFeed), normallyOff);
    }
    page.arrow("APU_FUEL_PUMP", arrow.at(apuFeed), Heading::Left, normallyWhite);
    page.text(arrow.shifted(-arrowLength - 3).at(apuFeed), "APU", dense.right());
}

void drawTotals(Page& page) {
    page.text(centre.at(used.y), "F.USED\n1+2", dense);
    // The starting values agree with each other: twice 1560 used gives 3120, and twice 690 + 2430
    // with an empty centre tank gives the 6240 on board. Change them together.
    page.value("USED_TOTAL", centre.at(used.y + 20), "3120", glass::value);
    page.text(centre.at(used.y + 33), "KG", glass::unit);

    const QPointF end = centre.shifted(2 * digitWidth).at(quantity);
    page.value("CENTRE", end, "0");
    page.dashes("CENTRE_TANK_AMBER_LINES", end - QPointF(digitWidth, 0), 2 * digitWidth);
    page.halfBox("CENTRE_TANK_AMBER_BOX", centre.box(quantity, 40));

    constexpr Level flow{233};
    page.text({10, flow.y}, "F.FLOW 1+2:", dense.left());
    page.value("FUEL_FLOW", {104, flow.y}, "40");
    page.unit({108, flow.y}, "KG/MIN");

    constexpr Level onBoard{254, 11};
    page.fixed().rect(Column{71}.box(onBoard, 130), glass::line(Colours::WHITE, 1.1));
    page.text({12, onBoard.y}, "FOB:", engineNumber.left());
    page.value("FOB", {104, onBoard.y}, "6240", glass::value.right().sized(13.5));
    page.unit({112, onBoard.y + 1}, "KG");
    page.halfBox("FOB_AMBER_BOX", Column{82}.box({onBoard.y, 7.5}, 50));
}

} // namespace

void drawFuelPage(Sprite& root, AircraftVariant variant) {
    Page page(root);
    // The title is a named legend with a state of its own, so it is added by hand here.
    page.ground();
    page.legend("fuel_title", {26, 13}, "FUEL", normallyWhite, glass::title);
    for (const Side& side : bothSides) {
        drawWing(page, side);
        drawTanks(page, side);
        drawWingPumps(page, side, variant);
        drawEngineFeed(page, side, variant);
    }
    drawCrossFeed(page, variant);
    drawApuFeed(page, variant);
    drawTotals(page);
}

} // namespace a320
