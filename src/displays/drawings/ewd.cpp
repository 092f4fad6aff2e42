/*
 * Draws the engine and warning display: the engines' dials and numbers, thrust limit, fuel on
 * board, idle legend, flaps and warning area. A table of positions is chosen by variant, and
 * whether it has an EPR row also decides which dials are built, which limits they take and how the
 * thrust limit reads. Parts are added from back to front, starting with the black ground. Some
 * clips carry small frame handlers that keep the thrust limit's number in step with its mode and
 * make the idle legend flash.
 */
#include "displays/drawings/ewd.h"

#include "displays/drawings/dial_kit.h"
#include "displays/drawings/ecam_columns.h"
#include "displays/drawings/engine_dials.h"
#include "displays/drawings/flap_indicator.h"

namespace a320 {
namespace {

using namespace synoptic;

// The zeros matter: a row left empty has no radius, which marks the dial as absent.
struct DialRow {
    double y = 0;
    double radius = 0;
};

/// A pair of numbers to either side of `between`, where their name stands.
struct NumberRow {
    QPointF between;
    double spread;
};

struct Layout {
    /// The names of the dials stand here, and each engine's dials `spread` to the side.
    Column names;
    double spread;
    /// Without a radius on an aircraft whose thrust is set by N1.
    DialRow epr;
    DialRow n1;
    DialRow egt;
    NumberRow n2;
    NumberRow fuelFlow;
    /// Where the mode ends and its number begins.
    QPointF thrustLimit;
    QPointF fuelOnBoard;
    QPointF wing;
    double idleY;

    // The one test for the kind of engine. Giving a layout an EPR radius therefore also hides the
    // N1 donut, changes the EGT limits and replaces the N1 limit by an EPR one.
    bool hasEpr() const { return epr.radius > 0; }
};

// The engines' dials and numbers stand in two columns with their names between, and the thrust
// limit, the fuel on board and the slats and flaps on the right.
constexpr Layout eis1{.names = {100},
                      .spread = 54,
                      .epr = {44, 22},
                      .n1 = {141, 24},
                      .egt = {96, 23},
                      .n2 = {{100, 180}, 54},
                      .fuelFlow = {{100, 203}, 54},
                      .thrustLimit = {258, 22},
                      .fuelOnBoard = {212, 108},
                      .wing = {259, 168},
                      .idleY = 10};

// Without EPR, N1 moves to the top, above EGT, and both dials grow.
constexpr Layout eis2{.names = {103},
                      .spread = 54,
                      .epr = {},
                      .n1 = {48, 32},
                      .egt = {118, 28},
                      .n2 = {{103, 158}, 54},
                      .fuelFlow = {{103, 191}, 54},
                      .thrustLimit = {258, 22},
                      .fuelOnBoard = {212, 108},
                      .wing = {259, 168},
                      .idleY = 14};

/// Laid out as the second version.
constexpr Layout enhanced = eis2;

const TextFormat numberFormat = glass::value.sized(13);

void drawName(Page& page, QPointF pos, const QString& name, const QString& unit) {
    page.text(pos - QPointF(0, 5), name);
    page.text(pos + QPointF(0, 6), unit, glass::unit);
}

void drawDials(Page& page, const Layout& layout) {
    if (layout.hasEpr())
        // Below the ends of the scales, whose numbers stand outside the arcs.
        page.text(layout.names.at(layout.epr.y + 5), "EPR");
    // The name goes 8 above the dial's centre where N1 is the lowest dial, at 133, and 20 below it
    // where N1 is on top, at 68.
    drawName(page, layout.names.at(layout.n1.y + (layout.hasEpr() ? -8 : 20)), "N1", "%");
    drawName(page, layout.names.at(layout.egt.y - 2), "EGT", "°C");
    for (const Side side : bothSides) {
        const QString engine = side.name("eng#");
        const Column column = layout.names.shifted(side.sign * layout.spread);
        // AVAIL belongs in the topmost dial, so its position follows the layout and not a
        // particular gauge.
        const DialRow& top = layout.hasEpr() ? layout.epr : layout.n1;
        if (layout.hasEpr())
            engineDials::addEpr(page, engine, column.at(top.y), top.radius);
        // The last argument shows the donut on N1 just where there is no EPR dial to carry it.
        engineDials::addN1(page, engine, column.at(layout.n1.y), layout.n1.radius,
                           !layout.hasEpr());
        engineDials::addEgt(page, engine, column.at(layout.egt.y), layout.egt.radius,
                            layout.hasEpr());
        engineDials::addAvail(page, engine + "_avail", column.at(top.y));
    }
}

// Shared by the numbers, their covers and the N2 grounds, which keeps them aligned. A row at 100
// with a spread of 54 gives boxes from 24 to 68 and from 132 to 176.
QRectF numberBox(const NumberRow& row, Side side) {
    return centred(row.between + QPointF(side.sign * row.spread, 0), 44, 16);
}

void drawNumbers(Page& page, const NumberRow& row, const QString& gauge, const DialClass& dialClass,
                 const QString& name, const QString& unit) {
    drawName(page, row.between, name, unit);
    for (const Side side : bothSides) {
        const QRectF box = numberBox(row, side);
        dial::addReadout(page.root(), {box.right() - 4, box.center().y()}, side.name(gauge),
                         dialClass, numberFormat);
        // Slightly larger than the box, so that no edge of what lies beneath shows around the
        // cover.
        page.cover(side.name(gauge) + "_amber_cover", grown(box, 0.5), "XX", {amber}, numberFormat);
    }
}

/// The grey ground that N2 has while its engine starts.
void drawStartGrounds(Page& page, const NumberRow& n2) {
    for (const Side side : bothSides) {
        // It takes both steps to see the ground: the clip has to be visible and on GREY, not OFF.
        Clip& ground = page.clip(side.name("eng#_n2_bg"));
        ground.addFrame("GREY").rect(numberBox(n2, side), filled(glass::darkGrey));
        ground.addBlankFrame("OFF");
        ground.hide();
    }
}

/// Drills choose the mode, and the N1 limit follows it.
void drawThrustLimit(Page& page, const Layout& layout) {
    struct Limit {
        const char* mode;
        const char* whole;
        const char* tenths;
    };
    // The tenths are kept apart because they are set smaller: "89." and "6" read as 89.6. The
    // order here becomes the order of the frames in both clips.
    static constexpr Limit limits[] = {{"CLB", "89.", "6"},
                                       {"MCT", "92.", "8"},
                                       {"FLX", "87.", "4"},
                                       {"TOGA", "96.", "7"},
                                       {"MREV", "70.", "5"}};
    const QPointF at = layout.thrustLimit;
    const QPointF point(27, 4.8);
    const TextFormat whole = numberFormat.right().anchored(Anchor::Baseline);
    // Derived from `whole`, so both sizes stand on the same baseline. One ends at the point and
    // the other begins there, pulled 3.6 to the left to close the gap.
    const TextFormat fraction = whole.sized(10).left();
    const QPointF tuck(3.6, 0);

    Clip& mode = page.clip("THRUST_LIMIT_MODE", at - QPointF(4, 0));
    Clip& number = page.clip("THRUST_LIMIT_NUMBER", at);
    for (const Limit& limit : limits) {
        mode.addFrame<Sprite>(limit.mode)
            .addText({}, limit.mode, numberFormat.in(Colours::CYAN).right());
        Sprite& digits = number.addFrame<Sprite>(limit.mode);
        digits.addText(point, limit.whole, whole);
        digits.addText(point - tuck, limit.tenths, fraction);
        digits.addText({point.x() + 10, 1.6}, "%", glass::unit);
    }
    // Without data the mode shows crosses and the number goes blank. Both clips must get AMBER and
    // then OFF, as the handler below passes on a frame's number and not its name.
    mode.addFrame<Sprite>("AMBER").addText({}, "XX", numberFormat.in(Colours::AMBER).right());
    number.addBlankFrame("AMBER");
    mode.addBlankFrame("OFF");
    number.addBlankFrame("OFF");
    // Choosing a mode is enough to change the number too. The handler holds a reference, so
    // `number` has to live as long as `mode`.
    mode.onFrame([&number](int frame) { number.gotoAndStop(frame); });

    if (!layout.hasEpr())
        return;
    // Hidden, the N1 limit still follows the mode, while an EPR limit takes its place: "1." and
    // "350" read as 1.350. These two fields aren't tied to the mode's frames and have to be set on
    // their own.
    number.hide();
    const QPointF eprPoint = at + point - QPointF(6, 0);
    page.value("EPR_RATING_LIMIT", eprPoint, "1.", whole);
    page.value("EPR_RATING_LIMIT_0", eprPoint - tuck, "350", fraction);
    page.value("N1_mode", at + QPointF(6, 17), "N1 MODE", glass::value.in(Colours::CYAN)).hide();
}

void drawFuelOnBoard(Page& page, QPointF start) {
    // From a start of (212, 108) the box spans 245 to 294. The number ends 3 inside it, at 291,
    // and the unit stands 4 outside, at 298.
    const QRectF number(start.x() + 33, start.y() - 8, 49, 16);
    page.text(start, "FOB:", glass::label.left());
    page.value("FOB", {number.right() - 3, start.y()}, "6240", numberFormat.right());
    page.unit({number.right() + 4, start.y() + 1.6}, "KG");
    page.halfBox("FOB_amber_half_box", number);
    // Smaller than the box by 1 on each side, which leaves the lines of the half box uncovered.
    page.cover("FOB_amber_cover", grown(number, -1), "XX", {amber}, numberFormat);
}

/// Played, it flashes for ten seconds and then stays.
void drawIdle(Page& page, QPointF pos) {
    constexpr int flashFrames = 10 * Clock::framesPerSecond;
    constexpr int framesPerLevel = Clock::framesPerSecond / 2;
    Clip& idle = page.clip("idle", pos);
    TextField& word = idle.addText({}, "IDLE", glass::value);
    idle.addFrames({"GREEN", "FLASH"});
    // GREEN and FLASH are just two frames; the longer total gives FLASH the time to play.
    idle.setTotalFrames(flashFrames);
    idle.onFrame([&idle, &word](int frame) {
        // Whole-number division makes steps of half a second, bright on even ones and dim on odd
        // ones. At 30 frames a second, frames 15 to 29 would be dim. Ten seconds hold an even
        // number of steps, so the flashing ends bright.
        word.setAlpha(frame / framesPerLevel % 2 == 0 ? 1 : 0.35);
        if (frame == flashFrames)
            idle.gotoAndStop("GREEN");
    });
    idle.hide();
}

} // namespace

void drawEwd(Sprite& display, AircraftVariant variant) {
    // Any variant other than the two named gets the enhanced layout.
    const Layout& layout = variant == AircraftVariant::EISI    ? eis1
                           : variant == AircraftVariant::EISII ? eis2
                                                               : enhanced;
    Page page(display);
    page.fixed().rect(glass::screen, filled(glass::black));
    drawDials(page, layout);
    // The grounds go in before the N2 numbers, which would otherwise be painted over.
    drawStartGrounds(page, layout.n2);
    drawNumbers(page, layout.n2, "eng#_n2", dials::EngineN2Gauge, "N2", "%");
    drawNumbers(page, layout.fuelFlow, "eng#_FUEL_FLOW", dials::EngineFFGauge, "FF", "KG/H");
    drawThrustLimit(page, layout);
    drawFuelOnBoard(page, layout.fuelOnBoard);
    drawIdle(page, layout.names.at(layout.idleY));
    drawFlapIndicator(page, layout.wing, layout.hasEpr());
    drawWarningArea(display);
}

} // namespace a320
