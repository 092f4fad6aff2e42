/*
 * Builds the flight control page under a given root: spoilers at the top, ailerons and elevators
 * mirrored on both sides, then the computers, the pitch trim and the rudder. drawFctlPage wraps
 * the root in a Page and passes it to one helper after another, which add their parts to it.
 * Unchanging lines go into the shared page.fixed() shape, while parts that change state become
 * named clips with labelled frames. The code gives starting values and reads no aircraft data.
 */
#include "displays/drawings/synoptic_pages.h"
#include "displays/drawings/synoptic_parts.h"

namespace a320 {
namespace {

using namespace synoptic;

// The second number is the reach to either side of the level: the aileron scale runs from 68 to
// 132 and the elevator scale from 186 to 250.
constexpr Level aileron{100, 32};
constexpr Level elevator{218, 32};
constexpr Level pitchTrim{152};
constexpr QPointF rudderHinge{middle, 210};

/// A surface's neutral position and its stops, from the middle of its scale.
struct Travel {
    // These are offsets in y, which grows downwards, so up is the smallest of the three.
    double neutral;
    double up;
    double down;
};

/// The systems that power a surface, by the names of their letters: "B2" is LETTER_B2.
void drawSupplies(Page& page, QPointF pos, const QStringList& letters) {
    constexpr double pitch = 10.5;
    // Taking off half the row's width centres it on pos: two letters stand 5.25 to either side,
    // three stand at -10.5, 0 and 10.5.
    pos.rx() -= pitch * static_cast<double>(letters.size() - 1) / 2;
    for (const QString& letter : letters) {
        // The same letter occurs several times on the page, so the digit keeps the names apart.
        // Only the first character is shown.
        addSupplyLetter(page, "LETTER_" + letter, pos, letter.front());
        pos.rx() += pitch;
    }
}

/// The scale's boxes stand on the side away from the index.
void drawSurface(Page& page, const QString& name, QPointF pos, Heading pointing, Travel travel) {
    const double away = pointing == Heading::Left ? -4 : 4;
    page.figure(name + "_SCALE", pos, normallyWhite, [&](Sprite& scale) {
        const Paint pen = glass::line(Colours::WHITE, 1.1);
        // The boxes are 6 high and centred on the stops, so the line runs 3 past each stop to end
        // flush with their outer edges.
        Shape& shape = scale.graphics().line({0, travel.up - 3}, {0, travel.down + 3}, pen);
        // A box on the left has a negative width, which normalized() turns into a proper
        // rectangle.
        for (const double stop : {travel.up, travel.down})
            shape.rect(QRectF(0, stop - 3, away, 6).normalized(), pen);
        for (const double mark : {travel.neutral - 1.3, travel.neutral + 1.3})
            shape.line({0, mark}, {away, mark}, pen);
    });

    // The index has six frames, the three positions in the first ink and then in the second. Its
    // arrow starts 8.5 from the scale on the side opposite the boxes and points back at it.
    Clip& index = page.clip(name + "_POSITION", pos);
    for (const Ink& ink : {green, amber})
        for (const auto& [label, y] :
             {std::pair{"NEUTRAL_", travel.neutral}, {"UP_", travel.up}, {"DOWN_", travel.down}})
            index.addFrame(QString(label) + ink.label)
                .polygon(arrowHead({away < 0 ? 8.5 : -8.5, y}, pointing, 7),
                         glass::line(*ink.colour));
}

void drawAileron(Page& page, const Side& side) {
    constexpr double distance = 118;
    // The stops are given 3 inside the reach, at -29 and 29, because drawSurface adds those 3
    // again beyond them.
    drawSurface(page, side.name("@_AILERON"), side.at(distance, aileron.y), side.outwards(),
                {0, -aileron.reach + 3, aileron.reach - 3});
    // The cover lies over the index's strip and not the scale: 17 wide around 108.5, it spans
    // distances 100 to 117, just short of the scale at 118.
    page.cover(side.name("@_AILERON_POSITION_AMBER_COVER"),
               side.column(distance - 9.5).box({aileron.y, aileron.reach + 3}, 17));
    page.text(side.at(distance + 23, aileron.top() + 10), side.isLeft() ? "L\nAIL" : "R\nAIL");
    drawSupplies(page, side.at(distance - 31, aileron.bottom() - 6),
                 side.isLeft() ? QStringList{"B2", "G2"} : QStringList{"G3", "B3"});
}

void drawElevator(Page& page, const Side& side) {
    constexpr double distance = 78;
    // Neutral is 8 below the middle of the scale, which leaves 37 of travel up and 21 down.
    drawSurface(page, side.name("@_ELEVATOR"), side.at(distance, elevator.y), side.outwards(),
                {8, -elevator.reach + 3, elevator.reach - 3});
    page.text(side.at(distance + 28, elevator.top() + 10), side.isLeft() ? "L\nELEV" : "R\nELEV");
    drawSupplies(page, side.at(distance + 28, elevator.bottom() - 6),
                 side.isLeft() ? QStringList{"B5", "G6"} : QStringList{"Y4", "B6"});
    page.fixed().polyline({side.at(24, 206), side.at(62, 214), side.at(62, 221), side.at(40, 221)},
                          outline());
}

/// The computers stand one behind the other, each showing its number and two edges.
void drawComputers(Page& page, const QString& kind, int count, QPointF pos) {
    // The name is placed before the loop moves pos, so it stands beside the first computer only.
    page.text(pos - QPointF(8, 0), kind, glass::label.right());
    // Each computer is 11 further right and 9 lower: ELAC1 is at (128, 92) and ELAC2 at (139,
    // 101).
    for (int number = 1; number <= count; ++number, pos += QPointF(11, 9)) {
        Clip& computer = page.clip(kind + QString::number(number), pos);
        for (const Ink& ink : {green, amber}) {
            Sprite& frame = computer.addFrame<Sprite>(ink.label);
            // In the green state only the number is green and the edges keep the page's outline
            // paint. In the amber state both turn amber.
            frame.graphics().polyline({{-32, 8}, {6, 8}, {6, -6}, {2, -6}},
                                      ink.colour == Colours::GREEN ? outline()
                                                                   : glass::line(Colours::AMBER));
            frame.addText({-0.5, 1}, QString::number(number), glass::label.in(*ink.colour));
        }
    }
}

void drawPitchTrim(Page& page) {
    page.legend("PITCH_TRIM_TEXT", centre.shifted(-12).at(pitchTrim), "PITCH TRIM");
    drawSupplies(page, centre.shifted(38).at(pitchTrim), {"G4", "Y2"});
    const QPointF point = centre.shifted(-12).at(pitchTrim.y + 15);
    addDecimal(page, "PITCH_TRIM", point, "0.", "8");
    page.unit(point + QPointF(7, -1), "°");
    // The words are the same in both colours, so the amber states need labels of their own to be
    // told apart.
    page.legend("PITCH_TRIM_DIRECTION", point + QPointF(22, 0),
                {{"UP", "UP"},
                 {"DN", "DN"},
                 {"UP_AMBER", "UP", Colours::AMBER},
                 {"DN_AMBER", "DN", Colours::AMBER},
                 {"OFF", ""}},
                glass::value);
}

void drawRudderScale(Page& page, double radius) {
    // Draws a mark at the same angle on both sides of 180, the middle of the scale, between two
    // distances from the hinge.
    const auto drawStops = [](Shape& shape, double angle, double from, double to) {
        for (const Side& side : bothSides)
            shape.line(polar({}, from, 180 + side.sign * angle),
                       polar({}, to, 180 + side.sign * angle), glass::line(Colours::WHITE));
    };
    page.figure("RUDDER_SCALE", rudderHinge, normallyWhite, [&](Sprite& scale) {
        // The arc spans 180 less and plus 40, so it must change together with the end marks at 40
        // below. The marks at 2 enclose the centre.
        scale.graphics().arc({}, radius, 140, 220, glass::line(Colours::WHITE));
        drawStops(scale.graphics(), 40, radius, radius + 4);
        drawStops(scale.graphics(), 2, radius, radius + 3);
    });
    page.figure("RUDDER_TRAVEL_LIMITER", rudderHinge, normallyGreen, [&](Sprite& limiter) {
        // The limits stand at 147 and 213. The short arcs, 147 to 152 and 208 to 213, turn inwards
        // from them, so these angles depend on the 33 here.
        drawStops(limiter.graphics(), 33, radius, radius + 7);
        for (const double from : {147.0, 208.0})
            limiter.graphics().arc({}, radius + 7, from, from + 5, glass::line(Colours::GREEN));
    });
}

/// Both pointers run from 0, full left, through 50 to 100, full right.
void drawRudder(Page& page) {
    constexpr double radius = 42;
    page.text(centre.at(184), "RUD");
    drawSupplies(page, centre.at(196), {"G5", "B4", "Y3"});
    drawRudderScale(page, radius);

    // Upside down, so that the rudder trails and still swings right for a rising value.
    Sprite& hinge = page.root().addAt(rudderHinge, "rudder");
    hinge.setScaleY(-1);
    // Both pointers are added through this second page, so they inherit the flip and have the
    // hinge as their origin. The scale and the cover stay on the outer page, where the cover's
    // text is not mirrored.
    Page trailing(hinge);
    // The pointer is drawn upwards, with its tip 2 short of the scale's radius, and starts at 50,
    // the centre.
    addPointer(trailing, dials::MeterGauge, "RUDDER_POSITION", {}, 50, [](Sprite& rudder) {
        QPainterPath section({0, 2 - radius});
        section.lineTo(4.5, -16);
        section.cubicTo(5, -8, -5, -8, -4.5, -16);
        section.closeSubpath();
        rudder.graphics().path(section, glass::line(Colours::GREEN));
    });
    addPointer(trailing, dials::MeterGauge, "RUDDER_TRIM", {}, 50,
               [](Sprite& trim) {
                   // The trim mark lies outside the scale, from 47 to 53, clear of the rudder's
                   // tip at 40.
                   trim.graphics().line({0, -radius - 5}, {0, -radius - 11},
                                        glass::line(Colours::CYAN, 2.4));
               },
               {cyan, amber});

    page.figure("RUDDER_POSITION_AMBER_COVER", rudderHinge, {amber},
                [](Sprite& cover) {
                    QPainterPath swept;
                    // The path starts at the hinge, so the arc makes a wedge. Qt counts angles
                    // anticlockwise from the right, so 205 to 335 is centred straight down. Its
                    // radius of 41.2 stays just inside the scale's line.
                    swept.arcTo(centred({}, 2 * radius - 1.6, 2 * radius - 1.6), 205, 130);
                    addBlackout(cover, swept);
                    cover.addText({0, 27}, "XX", glass::value);
                })
        .hide();
}

} // namespace

void drawFctlPage(Sprite& root) {
    Page page(root);
    page.open("F/CTL", {30, 13});
    drawSupplies(page, centre.at(13), {"G1", "B1", "Y1"});
    drawSpoilers(page, 40);
    page.text(centre.at(56), "SPD BRK", dense);
    for (const Side& side : bothSides) {
        page.fixed()
            .polyline({side.at(22, 21), side.at(22, 18), side.at(110, 27), side.at(110, 30)},
                      outline())
            .polyline({side.at(28, 48), side.at(28, 52), side.at(112, 58), side.at(112, 55)},
                      outline());
        drawAileron(page, side);
        drawElevator(page, side);
    }
    drawComputers(page, "ELAC", 2, {128, 92});
    drawComputers(page, "SEC", 3, {191, 92});
    drawPitchTrim(page);
    drawRudder(page);
}

} // namespace a320
