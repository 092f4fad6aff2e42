/*
 * Draws the bleed page, with air rising from the engines at the foot through precooler and flow
 * valve to the packs and the mixer line at the top. The named levels fix the height of each part,
 * and pipes are cut to end at the edges of the valves and boxes between them. The parts that exist
 * twice are drawn once for each side, at the same distance from the middle. Pipes and valves with
 * a name can change later, while what goes through fixed() is the unchanging background. The
 * cross-bleed duct comes last and joins both sides to the APU.
 */
#include "displays/drawings/synoptic_pages.h"
#include "displays/drawings/synoptic_parts.h"

namespace a320 {
namespace {

using namespace synoptic;

// The levels run from top to bottom, and larger numbers are lower on the page. Several functions
// share them, so a change to one moves the ends of the pipes that meet there as well.
constexpr Level mixer{32};
constexpr Level ramAirValve{58, valveRadius};
constexpr Level outletTemperature{49};
constexpr Level bypassValve{82};
constexpr Level compressorTemperature{93};
constexpr Level flowValve{130, valveRadius};
constexpr Level crossBleed{154};
constexpr Level precooler{185, 15};
constexpr Level apuValve{190, valveRadius};
constexpr Level bleedValve{218, valveRadius};
constexpr Level highPressure{240};
constexpr Level engine{252};

/// From the middle to each engine's duct.
constexpr double duct = 96;
constexpr double packTop = 40;

Paint pipe() {
    return glass::line(Colours::GREEN);
}

void drawMixer(Page& page) {
    page.figure("MAIN_PACK_LINE", {}, normallyGreen, [](Sprite& line) {
        // Rises from the top of the left pack at 40 to the mixer at 32, crosses over and comes
        // down to the right pack.
        line.graphics().polyline({leftSide.at(duct, packTop), leftSide.at(duct, mixer.y),
                                  rightSide.at(duct, mixer.y), rightSide.at(duct, packTop)},
                                 pipe());
        for (const double x : {middle - 56, middle, middle + 56})
            line.graphics().polygon(arrowHead({x, mixer.y - 6}, Heading::Up), pipe());
    });
    page.line("RAM_AIR_INLET_LINE", centre.at(mixer), centre.above(ramAirValve), normallyOff);
    page.valve("RAM_AIR_INLET_VALVE", centre.at(ramAirValve), Pipe::Vertical, Normally::Closed);
    // The pipe below the valve is part of the background, while the one above it has a name and
    // starts switched off, in keeping with the closed valve.
    page.fixed().line(centre.below(ramAirValve), centre.at(ramAirValve.y + 18), pipe());
    page.text(centre.at(ramAirValve.y + 33), "RAM\nAIR");
}

// The needle starts at a distance of hub from the pivot and ends at 24, 1 beyond the scale. A hub
// of 0 lets it start at the pivot itself; the flow needle takes valveRadius + 1 to stay clear of
// the valve drawn at the same point.
void drawPackNeedle(Page& page, const QString& name, QPointF pivot, double hub, double resting,
                    const char* low, const char* high) {
    constexpr double radius = 23;
    drawValveScale(page, pivot, radius, 60, low, high);
    addPointer(page, dials::BleedPackGauge, name, pivot, resting, [&](Sprite& needle) {
        needle.graphics().line({0, -hub}, {0, -radius - 1}, glass::line(Colours::GREEN, 1.8));
    });
}

void drawPack(Page& page, const Side& side) {
    constexpr double halfWidth = 42;
    const Column column = side.column(duct);
    const Column values = column.shifted(10);
    // The sides serve here as the two halves of a single pack, mirrored about its own column and
    // not about the middle of the page.
    for (const Side& half : bothSides) {
        const auto at = [&](double x, double y) { return column.shifted(half.sign * x).at(y); };
        // Each half goes from the column out to 34, slants to 42 at a height of 48, runs down to
        // 122 and slants back to 34 at 130. It stops 3 short of the flow valve, which sits in the
        // gap.
        page.fixed().polyline({column.at(packTop), at(halfWidth - 8, packTop),
                               at(halfWidth, packTop + 8), at(halfWidth, flowValve.y - 8),
                               at(halfWidth - 8, flowValve.y), at(valveRadius + 3, flowValve.y)},
                              outline());
    }

    // The number of the side takes the place of the #, which makes this PACK1_OUTLET_TEMP on the
    // left.
    addReadout(page, dials::BleedPackOutletTempGauge, side.name("PACK#_OUTLET_TEMP"),
               values.at(outletTemperature), 12);
    page.unit(side.name("PACK#_OUTLET_TEMP_DEGREES"), values.shifted(3).at(outletTemperature),
              "°C");
    drawPackNeedle(page, side.name("PACK#_BYPASS_VALVE"), column.at(bypassValve), 0, 35, "C", "H");

    addReadout(page, dials::BleedPackCompressorOutletTempGauge,
               side.name("PACK#_COMPRESSOR_OUTLET_TEMP"), values.at(compressorTemperature), 110);
    // These two names differ by more than the number, so they are written out and not built from a
    // pattern.
    page.unit(side.isLeft() ? "PACK1_COMPRESSOR_OUTLET_TEMP_DEGREES"
                            : "bleed_PACK2_COMPRESSOR_OUTLET_TEMP_DEGREES",
              values.shifted(3).at(compressorTemperature), "°C");
    drawPackNeedle(page, side.name("PACK#_FLOW"), column.at(flowValve), valveRadius + 1, 50, "LO",
                   "HI");
    page.valve(side.name("PACK#_FLOW_CONTROL_VALVE"), column.at(flowValve), Pipe::Vertical);
    // Passes the cross-bleed level at 154 on its way from the flow valve to the precooler; that is
    // where the cross-bleed duct meets it.
    page.line(side.name("PACK#_LINE"), column.below(flowValve), column.above(precooler));
}

void drawPrecooler(Page& page, const Side& side) {
    const Column column = side.column(duct);
    // Pressure and temperature stand 7 above and 7 below the middle of the box, at 178 and 192,
    // each with its unit 3 to the right.
    const QPointF pressure = column.shifted(3).at(precooler.y - 7);
    const QPointF temperature = column.shifted(3).at(precooler.y + 7);
    const QPointF toUnit(3, 1);
    page.fixed().rect(column.box(precooler, 54), outline());
    addReadout(page, dials::BleedEngPrecoolerPRGauge, side.name("ENG#_PRECOOLER_PR"), pressure, 44);
    page.unit(side.name("ENG#_PRECOOLER_PR_PSI"), pressure + toUnit, "PSI");
    addReadout(page, dials::BleedEngPrecoolerTempGauge, side.name("ENG#_PRECOOLER_TEMP"),
               temperature, 200);
    page.unit(side.name("ENG#_PRECOOLER_TEMP_DEGREES"), temperature + toUnit, "°C");
}

void drawEngineBleed(Page& page, const Side& side) {
    const Column column = side.column(duct);
    // Counted from the middle of the page: the duct is at 96, the valve at 64 and the port at 44,
    // so the high-pressure branch lies on the inner side of its duct.
    constexpr double highValve = duct - 32;
    constexpr double highPort = highValve - 20;
    page.valve(side.name("ENG#_BLEED_VALVE"), column.at(bleedValve), Pipe::Vertical);
    // Only the stretch between valve and duct has a name, and it starts switched off because the
    // valve starts closed. The pipe from the port up to the valve is background and stays green.
    page.line(side.name("ENG#_HP_LINE"), column.at(highPressure),
              side.at(highValve + valveRadius, highPressure.y), normallyOff);
    page.valve(side.name("ENG#_HP_VALVE"), side.at(highValve, highPressure.y), Pipe::Horizontal,
               Normally::Closed);
    page.fixed()
        .line(column.below(precooler), column.above(bleedValve), pipe())
        .line(column.below(bleedValve), column.at(engine), pipe())
        .polyline({side.at(highValve - valveRadius, highPressure.y),
                   side.at(highPort, highPressure.y), side.at(highPort, engine.y)},
                  pipe());
    page.text(column.at(engine.y + 9), "IP", dense);
    page.text(side.at(highPort, engine.y + 9), "HP", dense);
    // Stands 132 from the middle, outside the duct, beside the bleed valve.
    page.text(side.at(duct + 36, bleedValve.y + 6), side.number, engineNumber);
}

void drawAntiIce(Page& page, const Side& side) {
    Clip& antiIce = page.figure(
        side.name("@_ANTI_ICE"), side.at(duct + 6, crossBleed.y), {green, amber},
        [&](Sprite& arrow) { arrow.graphics().polygon(arrowHead({}, side.outwards()), pipe()); });
    // The sign puts the caption beyond the arrow on the outer side: at -26 on the left and 26 on
    // the right. As part of the arrow's clip it is hidden along with it.
    antiIce.addText({side.sign * 26, 0}, "ANTI\nICE", dense);
    antiIce.hide();
}

/// In flight each engine keeps its side of the cross-bleed duct, and the duct down to the APU's
/// valve, full: the closed valves sit on green pipes.
void drawCrossBleed(Page& page) {
    // The valve is 36 right of the middle, whereas the APU's pipe meets the duct in the middle.
    // The APU therefore joins CROSS_BLEED_LINE1, on the left engine's side, and is cut off from
    // the right side while this valve is closed.
    const Column valve = centre.shifted(36);
    page.line("CROSS_BLEED_LINE1", leftSide.at(duct, crossBleed.y),
              valve.shifted(-valveRadius).at(crossBleed), normallyGreen);
    page.valve("CROSS_BLEED_VALVE", valve.at(crossBleed), Pipe::Horizontal, Normally::Closed);
    page.line("CROSS_BLEED_LINE2", valve.shifted(valveRadius).at(crossBleed),
              rightSide.at(duct, crossBleed.y), normallyGreen);

    // Runs from the duct at 154 down to the valve; the second line goes on from the valve to 210,
    // just above the caption at 219.
    page.line("APU_BLEED_LINE", centre.at(crossBleed), centre.above(apuValve), normallyGreen);
    page.valve("APU_BLEED_VALVE", centre.at(apuValve), Pipe::Vertical, Normally::Closed);
    page.line("APU_BLEED_LINE2", centre.below(apuValve), centre.at(apuValve.y + 20));
    page.text(centre.at(apuValve.y + 29), "APU");

    // Its tip meets the duct.
    page.figure("GRD", centre.shifted(-36).at(crossBleed.y + arrowLength + 0.5), {white, green},
                [](Sprite& ground) {
                    ground.graphics().polygon(arrowHead({}, Heading::Up), pipe());
                    // Belongs to the arrow's clip, so arrow and caption appear together.
                    ground.addText({0, 9}, "GND", dense);
                })
        .hide();
}

} // namespace

void drawBleedPage(Sprite& root) {
    Page page(root);
    page.open("BLEED", {30, 13});
    drawMixer(page);
    // Left and right share their code, and differ only by the sign, number and names that the side
    // supplies.
    for (const Side& side : bothSides) {
        drawPack(page, side);
        drawPrecooler(page, side);
        drawEngineBleed(page, side);
        drawAntiIce(page, side);
    }
    drawCrossBleed(page);
}

} // namespace a320
