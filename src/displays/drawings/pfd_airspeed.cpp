/*
 * Draws the airspeed side of the primary flight display: a tape of speeds with its coloured bands,
 * marks and bug, and around it the parts that do not move with it. Everything on the tape hangs in
 * marks that undo the tape's scale. A mark's place is therefore in the tape's units, from `markY`,
 * while its drawing is in the page's units, from `yOf` or `knot`; mixing the two puts a speed in
 * the wrong place. `addAirspeed` lays the page out from the grey band at the back to the failure
 * flags at the front.
 */
#include "displays/drawings/pfd.h"

#include "displays/gauges/flight_indicators.h"
#include "displays/gauges/pfd_speed_tape_gauge.h"
#include "stage/culled_sprite.h"

namespace a320::pfd {
namespace {

using namespace Colours;

// The height of one knot in the page's units, for use inside a mark.
constexpr double knot = speedScale::unitsPerKnot * speedScale::tapeScale;
constexpr double edge = speedBand.right();
constexpr double stripWidth = 6;
constexpr int slowest = speedScale::slowestLabel;
constexpr int fastest = speedScale::fastestLabel;
/// Enough for a band to fill the window at any speed that a flight can reach.
constexpr int bandKnots = 260;

struct NamedSpeed {
    const char* label;
    double knots;
};

constexpr NamedSpeed nextFlapLimits[] = {
    {"CONF_1", 230}, {"CONF_2", 200}, {"CONF_3", 185}, {"CONF_FULL", 177}};
// The order is that of the frames: the handler in `addHighSpeedBands` looks a limit up by frame
// number less one, so CONF_1 must stay first.
constexpr NamedSpeed flapLimits[] = {{"CONF_1", 230}, {"CONF_1_F", 215},  {"CONF_2", 200},
                                     {"CONF_3", 185}, {"CONF_FULL", 177}, {"GEAR_DOWN", 280}};

// The characteristic speeds at a middling weight.
constexpr double greenDot = 205;
constexpr double slatRetraction = 187;
constexpr double flapRetraction = 145;
constexpr double rotation = 142;
constexpr double lowestSelectable = 125;
constexpr double alphaProtection = 114;
constexpr double alphaMaximum = 107;
constexpr double maximumOperating = 350;

/// On a drawing whose origin is at 0 kt.
constexpr double yOf(double knots) {
    // Faster is higher up, hence the minus: a speed above another has the smaller y.
    return -knots * knot;
}

/// Undoes the tape's scale, so that the mark is drawn in the page's units and at the page's x.
template <typename T = Clip>
T& addMark(Sprite& tape, const QString& name, double y = speedScale::markY(0)) {
    // With the default y the mark's origin is at 0 kt, and its drawing places speeds with `yOf`. A
    // mark that is given the y of its own speed must draw from 0 instead, or the speed would count
    // twice.
    T& mark = tape.addAt<T>({0, y}, name);
    mark.setScale(1 / speedScale::tapeScale);
    return mark;
}

void drawScale(Shape& ticks, Sprite& numbers, int upTo) {
    rule(ticks, {edge, yOf(slowest)}, {edge, yOf(upTo)}, WHITE);
    // Ticks every 10 kt and numbers every 20, padded to three digits, so 40 is written 040.
    // `slowest` has to be a multiple of 10 for any number to appear.
    for (int knots = slowest; knots <= upTo; knots += 10) {
        rule(ticks, {edge - 6, yOf(knots)}, {edge, yOf(knots)}, WHITE);
        if (knots % 20 == 0)
            numbers.addText({edge - 8.5, yOf(knots)}, QString::number(knots).rightJustified(3, '0'),
                            scaleNumber.right());
    }
}

/// Blocks of a colour on black, from `y` upwards for a negative `pitch` and downwards otherwise.
void drawStripes(Shape& shape, double y, double pitch, double width, Colour colour) {
    const int count = toInt(bandKnots * knot / std::abs(pitch));
    // A negative pitch gives a rectangle of negative height, which is turned the right way round
    // before it is filled. The same is done for each block below.
    const QRectF strip = QRectF(edge + 0.6, y, width, count * pitch).normalized();
    shape.rect(strip, filled(glass::black));
    rule(shape, strip.topRight(), strip.bottomRight(), colour, 0.9);
    for (int block = 0; block < count; ++block)
        shape.rect(QRectF(strip.left(), y + block * pitch, width, pitch / 2).normalized(),
                   filled(colour));
}

void drawBarbersPole(Shape& shape, double foot) {
    drawStripes(shape, foot, -5 * knot, stripWidth, RED);
}

void drawEquals(Shape& shape, double y, Colour colour) {
    for (const double offset : {-1.6, 1.6})
        rule(shape, {edge - 7, y + offset}, {edge + 2, y + offset}, colour, 1.5);
}

void addLowSpeedBands(Sprite& tape) {
    constexpr double hook = edge + 4;
    // Each of these three bands starts at 0 in a mark that stands at its speed, and runs down the
    // tape towards slower speeds. Moving the mark is enough to move the band's top to another
    // speed.
    Shape& vls = addMark(tape, "vls", speedScale::markY(lowestSelectable)).addFrame("AMBER");
    rule(vls, {edge, 0}, {hook + 0.7, 0}, AMBER, 1.5);
    rule(vls, {hook, 0}, {hook, bandKnots * knot}, AMBER, 1.5);
    drawStripes(addMark(tape, "alpha_prot", speedScale::markY(alphaProtection)).addFrame("AMBER"),
                0, 3 * knot, stripWidth - 1, AMBER);
    // Starts 7 kt below the striped band, is wider and is added after it, so the solid red covers
    // the stripes from there down.
    addMark(tape, "alpha_max", speedScale::markY(alphaMaximum))
        .addFrame("RED")
        .rect({edge + 0.6, 0, stripWidth + 0.5, bandKnots * knot}, filled(RED));

    // Its mark is still at 0 kt and hidden, so it needs both a place and showing before it can be
    // seen.
    auto& stallWarning = addMark(tape, "low_speed_prot");
    drawStripes(stallWarning.addFrame("STALL_WARNING"), 0, 5 * knot, stripWidth + 0.5, RED);
    stallWarning.hide();
}

void addHighSpeedBands(Sprite& tape) {
    constexpr double foot = speedScale::poleFoot * speedScale::tapeScale;
    constexpr double protectionMargin = 6;
    // The clip's origin lies `poleFoot` above the foot of the pole. That is taken off here in the
    // tape's units and added again in the drawing in the page's, so the foot comes out at exactly
    // 350 kt.
    const double y = speedScale::markY(maximumOperating) - speedScale::poleFoot;
    drawBarbersPole(addMark(tape, "high_speed_barbers_pole", y).addFrame("RED"), foot);
    // Drawn 6 kt above the pole's foot as seen from the same origin, so the two keep that distance
    // whenever their clips have the same y.
    drawEquals(addMark(tape, "high_speed_barbers_pole_line").addFrame("GREEN"),
               foot + yOf(protectionMargin), GREEN);

    auto& pole = addMark(tape, "high_speed_barbers_pole_with_flap");
    auto& line = addMark(tape, "high_speed_barbers_pole_with_flap_line");
    // Pole and line are drawn once, with the foot at 0, and belong to the clip itself. The frames
    // are blank and serve only to choose a limit.
    drawBarbersPole(pole.graphics(), 0);
    rule(line.graphics(), {edge - 7, 0}, {edge + stripWidth + 1, 0}, RED, 1.6);
    for (Clip* clip : {&pole, &line}) {
        for (const NamedSpeed& limit : flapLimits)
            clip->addBlankFrame(limit.label);
        // Moves the drawing and leaves the clip at 0 kt: frame 1 puts the foot at 230 kt, frame 6
        // at 280.
        clip->onFrame(
            [clip](int frame) { clip->graphics().setY(yOf(flapLimits[frame - 1].knots)); });
        clip->hide();
    }
}

void drawLetteredSpeed(Sprite& frame, double knots, const QString& letter, Colour colour) {
    rule(frame.graphics(), {edge - 6, yOf(knots)}, {edge + 2, yOf(knots)}, colour, 1.6);
    frame.addText({edge + 8, yOf(knots)}, letter, glass::value.in(colour));
}

void addCharacteristicSpeeds(Sprite& tape) {
    // The clip stays at 0 kt and each frame draws its speed at its own height. The take-off frame
    // has two: the "1" at 138 kt and the circle at 142.
    auto& speeds = addMark(tape, "green_speeds");
    speeds.addFrame("GREEN_DOT").circle({edge + 1, yOf(greenDot)}, 3, glass::line(GREEN, 1.6));
    drawLetteredSpeed(speeds.addFrame<Sprite>("S"), slatRetraction, "S", GREEN);
    drawLetteredSpeed(speeds.addFrame<Sprite>("F"), flapRetraction, "F", GREEN);
    auto& takeOff = speeds.addFrame<Sprite>("TAKE_OFF");
    drawLetteredSpeed(takeOff, decisionSpeed, "1", CYAN);
    takeOff.graphics().circle({edge + 1, yOf(rotation)}, 3, glass::line(CYAN, 1.6));
    speeds.addBlankFrame("BLANK");

    auto& next = addMark<VfeNextGraphic_467>(tape, "vfe_next");
    // The limits differ only by frame here as well, but each has its own drawing at its own
    // height, so no handler is needed.
    for (const NamedSpeed& limit : nextFlapLimits)
        drawEquals(next.addFrame(limit.label), yOf(limit.knots), AMBER);
    next.addBlankFrame("BLANK");
}

void addSpeedBug(Sprite& tape) {
    // Drawn about its own y = 0 with the tip towards the tape, so the clip's y is the speed it
    // points at.
    auto& bug = addMark(tape, "speed_bug", speedScale::poincerInitPos);
    const QList<QPointF> triangle{
        {edge + 1.5, 0}, {edge + 13.5, -speedBugReach}, {edge + 13.5, speedBugReach}};
    bug.addFrame("MANAGED").polygon(triangle, glass::line(speedTargetColours[0], 1.6));
    bug.addFrame("SELECTED").polygon(triangle, glass::line(speedTargetColours[1], 1.6));
    bug.addBlankFrame("BLANK");
}

/// The backup scale, flown by angle of attack when no airspeed can be trusted.
void addBackupScale(Sprite& tape) {
    constexpr double half = tapeHeight / 2;
    constexpr double safe = 26;
    constexpr double caution = 52;
    const auto zone = [](double reach) {
        return QRectF(speedBand.left(), -reach, speedBand.width(), 2 * reach);
    };
    auto& buss = addMark(tape, "buss");
    auto& scale = buss.addFrame<Sprite>("BACKUP");
    scale.graphics()
        .rect({speedWindow.left(), -half, speedWindow.width(), tapeHeight}, filled(glass::black))
        .rect(zone(half), filled(0xD01818))
        .rect(zone(caution), filled(AMBER))
        .rect(zone(safe), filled(0x10B048))
        .polygon({{edge + 1.5, 0}, {edge + 13.5, -6.5}, {edge + 13.5, 6.5}}, glass::line(GREEN));
    // Halfway through the upper red zone, at (100.5 + 52) / 2 = 76.25 above the middle. The lower
    // word mirrors it.
    scale.addText({speedBand.center().x(), -(half + caution) / 2}, "FAST", glass::label);
    scale.addText({speedBand.center().x(), (half + caution) / 2}, "SLOW", glass::label);
    buss.hide();
}

void addStillScale(Sprite& page) {
    Clip& still = addHidden(page, "speed_tp", "AT_REST");
    // Shifted so that the slowest label falls on the reference line. The scale is drawn only up to
    // 80 kt, as it never moves.
    auto& scale = still.addAt({0, referenceY - yOf(slowest)});
    drawScale(scale.graphics(), scale, 80);
    still.setMask(speedWindow);
}

/// The arrow waits behind the reference line, and shows as far as it is pushed beyond it.
void addTrendArrow(Sprite& page, const QString& name, double restY, double direction) {
    constexpr double x = edge - 4;
    constexpr double length = 100;
    // Taking off `restY` cancels the arrow's own place, so at rest the tip is 1 unit on the far
    // side of the reference line, outside the mask. An upward arrow (direction -1) pushed up by 20
    // shows 19 units.
    const double tip = referenceY - restY - direction;
    auto& window = page.add();
    // The mask belongs to the parent, so it stays put while the arrow slides through it. For the
    // upward arrow the height is negative until normalized.
    window.setMask(QRectF(x - 5, referenceY, 10, direction * length).normalized());
    Shape& arrow = window.addAt<SpeedTrendArrowYellow>({0, restY}, name).addFrame("YELLOW");
    // The shaft trails 100 units behind the tip, as long as the window, so it still reaches back
    // to the line at full length.
    rule(arrow, {x, tip}, {x, tip - direction * length}, YELLOW, 1.5);
    arrow.polyline({{x - 3.5, tip - direction * 6}, {x, tip}, {x + 3.5, tip - direction * 6}},
                   glass::line(YELLOW, 1.5));
}

void drawBandEnds(Shape& shape, Colour colour) {
    for (const double y : {tapeTop, tapeBottom})
        rule(shape, {speedBand.left(), y}, {edge + 9, y}, colour);
}

void drawReference(Shape& shape) {
    rule(shape, {speedBand.left() - 3.5, referenceY}, {speedBand.left() + 1, referenceY}, YELLOW,
         2);
    rule(shape, {edge - 8, referenceY}, {edge + 6, referenceY}, YELLOW, 2);
    shape.polygon(
        {{edge + 3, referenceY}, {edge + 12, referenceY - 4}, {edge + 12, referenceY + 4}},
        filled(YELLOW));
}

void addFlags(Sprite& page) {
    Clip& failed = addHidden(page, "spd_red_cover", "RED");
    // Black over the window and somewhat beyond takes away the tape and its marks; the empty band
    // is then painted again, with red ends and a red edge in place of the white ones.
    failed.graphics()
        .rect(speedWindow.adjusted(-5, -8, 1, 16), filled(glass::black))
        .rect(speedBand, filled(tapeGrey));
    drawBandEnds(failed.graphics(), RED);
    rule(failed.graphics(), speedBand.topRight(), speedBand.bottomRight(), RED);
    failed.graphics().rect(centred(speedBand.center(), 32, 16), filled(glass::black));
    failed.addText(speedBand.center(), "SPD", flag);

    addHidden(page, "spd_sel_red_warning", "RED")
        .addText({speedBand.left(), aboveTapes}, "SPD SEL", flag.sized(11).left());
}

} // namespace

CulledSprite& drawSpeedTape(Sprite& tape) {
    auto& ticks = addMark<Shape>(tape, {});
    // The numbers have a sprite of their own, apart from the ticks, because it is handed back to
    // the caller.
    auto& numbers = addMark<CulledSprite>(tape, {});
    drawScale(ticks, numbers, fastest);
    addLowSpeedBands(tape);
    addHighSpeedBands(tape);
    addCharacteristicSpeeds(tape);
    addSpeedBug(tape);
    // Added last, since its black background has to cover all the other marks.
    addBackupScale(tape);
    return numbers;
}

void addAirspeed(Sprite& page) {
    page.addShape().rect(speedBand, filled(tapeGrey));
    addStillScale(page);
    auto& tape = page.add<PfdSpeedTapeGauge>("speed_tape");
    // A target beyond the tape's ends is written there instead.
    const TextFormat target = glass::value.sized(13);
    // Both texts start empty and are left to the gauge to fill; the decision speed below is
    // written from the start.
    tape.writeTargetBeyondIn(page.addText({speedBand.center().x(), aboveTapes}, {}, target),
                             page.addText({speedBand.center().x(), belowTapes}, {}, target));
    tape.writeDecisionAheadIn(page.addText({speedWindow.right() - 2, aboveTapes},
                                           toText(decisionSpeed), glass::value.sized(11).in(CYAN)));
    addTrendArrow(page, "speed_trend_up", restPosition::trendUp, -1);
    addTrendArrow(page, "speed_trend_down", restPosition::trendDown, 1);
    // A shape of the page and not of the tape, so the reference line stands still, and added
    // later, so that it lies over the tape and the arrows.
    Shape& fixed = page.addShape();
    drawBandEnds(fixed, WHITE);
    drawReference(fixed);
    // Sits 14 below the line for a target under the tape, so both can be read at once. It starts
    // hidden.
    page.addField({speedBand.left() + 1, belowTapes + 14}, "mach",
                  glass::value.faced(Face::Legend).sized(13).left(), ".000")
        .hide();
    addFlags(page);
}

} // namespace a320::pfd
