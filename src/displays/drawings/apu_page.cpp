/*
 * Draws the APU page: generator and bleed boxes above a dividing line, two dials and a column of
 * messages below it. Each part is drawn at offsets from a shared column, level or dial hub, so
 * moving one of those constants moves the part with its covers and units. Most moving parts get a
 * name, and those that should not be seen at first are hidden once drawn. The dials and the covers
 * that cross them out are given the same radius and turn, which keeps their arcs on top of each
 * other.
 */
#include "displays/drawings/synoptic_pages.h"
#include "displays/drawings/synoptic_parts.h"
#include "displays/gauges/special_dials.h"

namespace a320 {
namespace {

using namespace synoptic;

constexpr Column generator{76};
constexpr Column bleed{244};
constexpr Level generatorBox{84, 27};
constexpr Level bleedValve{60, valveRadius};
constexpr Level bleedBox{95, 16};
constexpr double divider = 124;

constexpr QPointF speedDial{84, 170};
// The hubs are 68 apart to leave room for the dial covers, which reach from 40 above a hub to 23
// below it: the upper one ends at 193 and the lower one starts at 198.
constexpr QPointF temperatureDial{84, 238};
constexpr double dialRadius = 32;
/// The needles rest pointing left.
constexpr double turn = -90;
// Measured from the hub. The dials and their covers both use it, so the crosses stay on the
// digits.
constexpr QPointF dialDigits{30, 14};

void drawGenerator(Page& page) {
    const QRectF box = generator.box(generatorBox, 62);
    // Row 0 holds the title and rows 1 to 3 the readings, at 21, 33 and 45 below the top of the
    // box.
    const auto row = [&](int index) { return generator.shifted(6).at(box.top() + 9 + 12 * index); };
    const QPointF toUnit(4, 1);
    page.box("GEN_BOX", box);
    page.legend("APU_GEN_TEXT_WHITE", generator.at(row(0).y()), "APU GEN");
    addReadout(page, dials::GenLoadGauge, "APU_GEN_LOAD", row(1), 0);
    page.unit("GEN_LOAD_PERCENTAGE", row(1) + toUnit, "%");
    addReadout(page, dials::GenVoltageGauge, "APU_GEN_VOLTAGE", row(2), 0);
    page.unit("GEN_VOLTAGE_VOLTAGE", row(2) + toUnit, "V");
    addReadout(page, dials::GenFrequencyGauge, "APU_GEN_FREQUENCY", row(3), 0);
    page.unit("GEN_FREQUENCY_FREQUENCY", row(3) + toUnit, "HZ");
    // Reaches from 24 left of the readout's point to 1 right of it, which leaves the unit at 4
    // uncovered.
    page.cover("GEN_FREQUENCY_AMBER_COVER", centred(row(3) - QPointF(11.5, 0), 25, 12));

    // Starts 15 below the top of the box, between the title at 9 and the first reading at 21, so
    // the title stays in view when the readings are blanked.
    const QRectF readings = box.adjusted(1.5, 15, -1.5, -1.5);
    Clip& cover = page.cover("GEN_COVER", readings, "OFF", {white, amber});
    // The frame is drawn in the cover's own coordinates, hence the shift back by its position.
    addBlackout(cover.addFrame<Sprite>("BLANK"), readings.translated(-cover.pos()));

    // The stem comes and goes with its arrow.
    constexpr double stem = 6;
    Clip& arrow = page.arrow("GEN_GREEN_ARROW", generator.at(box.top() - stem), Heading::Up);
    // Drawn inside the arrow, so it is hidden and shown with it. It runs from 0 to 5 there and
    // stops 1 short of the box.
    Clip& line = Page(arrow).line("GEN1_LINE", {}, {0, stem - 1});
    // Keeps the stem on the same frame as the arrow. The capture refers to the clip and not to a
    // local object, so it still holds after this function has returned.
    arrow.onFrame([&line](int frame) { line.gotoAndStop(frame); });
    arrow.hide();
}

void drawBleed(Page& page) {
    const QPointF pressure = bleed.shifted(-1).at(bleedBox.y + 7);
    // The arrow's shaft below is 8 long, so from here it reaches down to the top of the valve.
    const double stem = bleedValve.top() - 8;
    page.fixed()
        .rect(bleed.box(bleedBox, 62), outline())
        .line(bleed.above(bleedBox), bleed.below(bleedValve), glass::line(Colours::GREEN));
    page.text(bleed.at(bleedBox.y - 7), "BLEED");
    page.value("APU_BLEED_PSI", pressure, "0");
    page.unit("BLEED_PSI_PSI", pressure + QPointF(5, 1), "PSI");
    page.cover("BLEED_AMBER_COVER", centred(pressure - QPointF(11.5, 0), 25, 13));
    page.valve("BLEED_VALVE", bleed.at(bleedValve), Pipe::Vertical, Normally::Closed);
    page.figure("BLEED_GREEN_ARROW", bleed.at(stem), normallyGreen,
                [](Sprite& arrow) {
                    const Paint pen = glass::line(Colours::GREEN);
                    arrow.graphics().polygon(arrowHead({}, Heading::Up), pen).line({}, {0, 8}, pen);
                })
        .hide();
}

/// One cover crosses out the digits alone, the other the whole dial.
void drawDialCovers(Page& page, const QString& name, QPointF hub, const dial::Scale& scale) {
    // The digits' point is 30 right of the hub; a middle at 15 and a width of 33 cover -1.5 to
    // 31.5.
    const QPointF digits = dialDigits - QPointF(15, 0);
    page.cover(name + "_AMBER_COVER", centred(hub + digits, 33, 13));

    const Span ends = scale.dialClass.needleSpan();
    Clip& cover = page.clip(name + "_cover", hub);
    // Spans 40 to each side of the hub and 23 below it. That takes in the digits but not the name
    // and unit, which stand 60 to the right.
    addBlackout(cover, {-dialRadius - 8, -dialRadius - 8, 2 * dialRadius + 16, dialRadius + 31});
    Sprite& lost = addInked(cover, {amber});
    // Follows the needle's full range, so the amber arc replaces the whole scale.
    lost.graphics().arc({}, dialRadius, scale.angleOf(ends.low), scale.angleOf(ends.high),
                        glass::line(Colours::AMBER));
    lost.addText(digits, "XX", glass::value);
    cover.hide();
}

void drawDialName(Page& page, QPointF hub, const QString& name, const QString& unit) {
    page.text(hub + QPointF(60, -14), name);
    page.text(hub + QPointF(60, -1), unit, glass::unit);
}

void drawSpeed(Page& page) {
    // The numbers stand for tens, so 100 reads "10". The amber zone ends at 107, where the red one
    // begins.
    dial::addDial(page.root(), speedDial, "N1_gauge", dials::ApuN1Gauge,
                  {.radius = dialRadius,
                   .turn = turn,
                   .ticks = {50},
                   .numbers = {{0, "0"}, {100, "10", true}},
                   .zones = {{102, 107, Colours::AMBER}, {107, 120, Colours::RED}},
                   .digits = dialDigits});
    drawDialCovers(page, "N1", speedDial, {dials::ApuN1Gauge, dialRadius, turn});
    drawDialName(page, speedDial, "N", "%");
}

/// The red mark is the limit, and the amber one goes a little before it.
void drawLimits(RotaryPointer& gauge) {
    constexpr double runningLimit = 675;
    constexpr double cautionLead = 7.5;
    const auto drawMark = [](Sprite& mark, double angle, Colour colour) {
        // Goes from 33 to 37.5 from the hub, just outside the dial's arc.
        dial::drawRadial(mark.graphics(), angle, dialRadius + 1, dialRadius + 5.5,
                         glass::line(colour, 2.2).sharp());
    };
    auto& limit = gauge.add<ApuEgtLimit>("MAX_EGT_pointer");
    drawMark(limit.marks, turn, Colours::RED);
    // A child of the red mark, so it keeps its lead of 7.5 wherever the limit goes: drawn at -97.5
    // against -90.
    drawMark(limit.marks.add<Clip>("CAUTION_EGT_pointer"), turn - cautionLead, Colours::AMBER);
    limit.onCreate();
    // Set after onCreate(), so that this value stands whatever onCreate() starts the limit with.
    limit.setValue(runningLimit);
}

void drawTemperature(Page& page) {
    // Must match the radius and turn passed to addDial() below, or the amber arc of the cover
    // would miss the dial. The numbers there stand for hundreds: 300 reads "3".
    const dial::Scale scale{dials::ApuEgtGauge, dialRadius, turn};
    RotaryPointer& gauge =
        dial::addDial(page.root(), temperatureDial, "EGT_gauge", dials::ApuEgtGauge,
                      {.radius = dialRadius,
                       .turn = turn,
                       .ticks = {500},
                       .numbers = {{300, "3"}, {700, "7"}, {1000, "10"}},
                       .digits = dialDigits});
    drawLimits(gauge);
    drawDialCovers(page, "EGT", temperatureDial, scale);
    drawDialName(page, temperatureDial, "EGT", "°C");
}

} // namespace

void drawApuPage(Sprite& root) {
    Page page(root);
    page.open("APU", {22, 13});
    page.flag("AVAIL", centre.at(42), "AVAIL", engineNumber, {green});
    drawGenerator(page);
    drawBleed(page);
    // Its ends turn down by 9, to 133, to bracket the lower half of the page.
    page.fixed().polyline({{26, divider + 9}, {26, divider}, {294, divider}, {294, divider + 9}},
                          outline());
    drawSpeed(page);
    drawTemperature(page);

    constexpr Column messages{198};
    page.flag("FUEL_LO_PR", messages.at(160), "FUEL LO PR", glass::label.left());
    page.flag("FLAP_OPEN", messages.at(196), "FLAP OPEN", glass::label.left(), {green, amber});
    page.flag("LOW_OIL_LEVEL", messages.at(238), "LOW OIL\nLEVEL", glass::label.left(),
              {green, amber});
}

} // namespace a320
