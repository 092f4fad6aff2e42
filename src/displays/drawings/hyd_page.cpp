/*
 * Builds the hydraulic page: three systems in columns, the power transfer between them and the
 * pumps that feed from the side. drawSystem stacks one system from its heading down to its
 * reservoir, and System::name gives the parts their names. The transfer and the standby pumps are
 * drawn afterwards and meet the systems' pipes at the shared `transfer` and `standby` levels.
 * Quantities are placed through levelOf, which keeps the scale, the bar and the gauge's index on
 * the same heights.
 */
#include "displays/drawings/synoptic_pages.h"
#include "displays/drawings/synoptic_parts.h"
#include "displays/gauges/hyd_quantity_gauge.h"

namespace a320 {
namespace {

using namespace synoptic;

constexpr Column greenColumn{52};
constexpr Column blueColumn{160};
constexpr Column yellowColumn{262};

constexpr Level systemName{46};
constexpr Level pressure{62, 9};
constexpr Level transfer{90};
constexpr Level standby{114};
constexpr Level pump{140, pumpSize / 2};
constexpr Level fireValve{176, valveRadius};

/// The index's own y would take it off the page, so it is drawn this far above its origin.
constexpr double indexLift = 9;
constexpr double gaugeWidth = 5;

// Gives the height on the page where a percentage is seen: the gauge's y less the lift in the
// index's own drawing. Parts that must line up with the index have to use this and not yOf.
constexpr double levelOf(double percent) {
    return HydQuantityGauge::yOf(percent) - indexLift;
}

struct System {
    Column column;
    QString word;

    /// "#_pump" gives "G_pump", and "@_hyd_label" gives "g_hyd_label".
    QString name(QString pattern) const {
        // The pattern is taken by value because replace() changes it in place. The word must not
        // be empty, since its first letter is read.
        return pattern.replace('#', word.front()).replace('@', word.front().toLower());
    }
};

void drawHeading(Page& page, const System& system) {
    addSource(page, system.name("@_hyd_label"), system.column.at(systemName), system.word);
    addReadout(page, dials::HydGenGauge, system.name("#_text"), system.column.at(pressure), 3000,
               glass::value);
    page.cover(system.name("#_AMBER_COVER"), system.column.box({pressure.y, 7}, 36));
}

void drawReservoirScale(Page& page, Column column) {
    // A band is a bracket open to the left: out from the scale at one percentage, along its right
    // side, and back at the other.
    const auto band = [&](double from, double to, Colour colour) {
        const Column edge = column.shifted(gaugeWidth);
        page.fixed().polyline({column.at(levelOf(from)), edge.at(levelOf(from)),
                               edge.at(levelOf(to)), column.at(levelOf(to))},
                              glass::line(colour));
    };
    // The white line has a foot to the left at 0 and then runs up the whole scale.
    page.fixed().polyline({column.shifted(-gaugeWidth).at(levelOf(0)), column.at(levelOf(0)),
                           column.at(levelOf(100))},
                          glass::line(Colours::WHITE));
    band(0, 22, Colours::AMBER);
    band(78, 100, Colours::GREEN);
}

void drawReservoir(Page& page, const System& system) {
    const Column column = system.column;
    drawReservoirScale(page, column);
    Clip& contents = page.figure(
        system.name("@_hyd_quantity_line"), column.at(levelOf(0)), normallyGreen, [](Sprite& line) {
            // The lift cancels out in this difference, which is the height of the scale from 0 to
            // 100.
            const double height = levelOf(0) - levelOf(100);
            // The bar is centred half its height above the origin, so its foot rests on the 0
            // level and it rises to 100. It stands 5 to the left of the scale's line.
            line.graphics().rect(centred({-gaugeWidth, -height / 2}, glass::lineWidth, height),
                                 filled(Colours::GREEN));
        });

    // The gauge gets the bar as well as its own frames, so one quantity governs both. It starts at
    // 90.
    auto& index = page.root().add<HydQuantityGauge>(system.name("@_hyd_quantity"), contents, 90);
    // Only x is set here, as the height belongs to the gauge.
    index.setX(column.x);
    // The index is half an arrowhead. Its flat lower edge and its tip lie at -9, the lift, so they
    // mark the level itself.
    for (const Ink& ink : {green, amber})
        index.addFrame(ink.label).polyline(
            {{-gaugeWidth, -indexLift - gaugeWidth}, {0, -indexLift}, {-gaugeWidth, -indexLift}},
            glass::line(*ink.colour));

    // The cover reaches 3 beyond the scale on either side, 6 above the full mark and 1 below the
    // empty one.
    const QRectF scale(column.shifted(-gaugeWidth - 3).at(levelOf(100) - 6),
                       column.shifted(gaugeWidth + 3).at(levelOf(0) + 1));
    page.cover(system.name("@_hyd_contents_amber_crosses"), scale);
    const Column warnings = column.shifted(11);
    page.flag(system.name("#_rsvr_lo_air_press"), warnings.at(224), "LO AIR\nPRESS", dense.left());
    page.flag(system.name("#_pump_ovht"), warnings.at(249), "OVHT", dense.left());
}

void drawSystem(Page& page, const System& system, Level junction, bool engineDriven) {
    const Column column = system.column;
    // The lowest pipe ends at the 100 mark, where the reservoir's scale begins.
    const QPointF reservoir = column.at(levelOf(100));
    drawHeading(page, system);
    // The pipe is split at the junction, so that the part above it can show pressure from another
    // source while the part down to the pump does not.
    page.line(system.name("@_pressure_line1"), column.below(pressure), column.at(junction));
    page.line(system.name("@_pressure_line2"), column.at(junction), column.above(pump));
    page.pump(system.name("#_pump"), column.at(pump));
    // With an engine's pump a fire valve interrupts the suction pipe, which then needs a fourth
    // line. Without one the third line goes straight down to the reservoir.
    page.line(system.name("@_pressure_line3"), column.below(pump),
              engineDriven ? column.above(fireValve) : reservoir);
    if (engineDriven) {
        page.valve(system.name("#_fire_valve"), column.at(fireValve), Pipe::Vertical);
        page.line(system.name("@_pressure_line4"), column.below(fireValve), reservoir);
    }
    drawReservoir(page, system);
}

/// The arrows point the way the power goes, and stand apart from the systems while none does.
void drawTransferState(Sprite& frame, Colour colour, std::optional<Heading> flow) {
    constexpr double bridge = 7;
    // These come to 86, 184 and 232. The space between the last two is left for the word PTU,
    // centred at 212.
    const double bases[] = {greenColumn.x + 34, blueColumn.x + 24, yellowColumn.x - 30};
    const Paint pen = glass::line(colour);
    const auto at = [](double x) { return QPointF(x, transfer.y); };

    Shape& shape = frame.graphics();
    // The line breaks at 153 and resumes at 167, with the arc between them carrying it round the
    // blue pipe at 160 without seeming to join it.
    shape.line(at(bases[0]), at(blueColumn.x - bridge), pen)
        .arc(at(blueColumn.x), bridge, 90, 270, pen)
        .line(at(blueColumn.x + bridge), at(bases[1]), pen);
    // Without a flow the hollow arrows point outwards, and the pieces that would join the green
    // and yellow pipes are left out.
    if (!flow) {
        shape.polygon(arrowHead(at(bases[0]), Heading::Left), pen)
            .polygon(arrowHead(at(bases[1]), Heading::Right), pen)
            .polygon(arrowHead(at(bases[2]), Heading::Right), pen);
        return;
    }
    shape.line(at(greenColumn.x), at(bases[0]), pen).line(at(bases[2]), at(yellowColumn.x), pen);
    // These are the left ends of the arrows. An arrow to the left starts from its right end, one
    // length further on, so it fills the same space in both directions. The first is moved back by
    // a length to end at 86.
    for (const double base : {bases[0] - arrowLength, bases[1], bases[2]})
        shape.polygon(arrowHead(at(base + (flow == Heading::Left ? arrowLength : 0)), *flow),
                      filled(colour).outlined(colour));
}

void drawPowerTransfer(Page& page) {
    Clip& ptu = page.clip("ptu");
    drawTransferState(ptu.addFrame<Sprite>("GREEN"), Colours::GREEN, std::nullopt);
    drawTransferState(ptu.addFrame<Sprite>("AMBER"), Colours::AMBER, std::nullopt);
    // Green stands on the left of the page and yellow on the right, so power from green to yellow
    // points right.
    drawTransferState(ptu.addFrame<Sprite>("GREEN_TO_YELLOW"), Colours::GREEN, Heading::Right);
    drawTransferState(ptu.addFrame<Sprite>("YELLOW_TO_GREEN"), Colours::GREEN, Heading::Left);
    page.text({blueColumn.x + 52, transfer.y}, "PTU");
}

/// A pump that feeds its system from the side: hollow at rest, solid and joined while it runs.
Clip& addStandbyPump(Page& page, const QString& name, Column system, Heading heading) {
    // The pump stands on the side its arrow comes from: an arrow to the right has its base 14 left
    // of the pipe.
    const double side = heading == Heading::Right ? -1 : 1;
    const QPointF base(side * 14, 0);
    // The clip's origin is on the system's pipe, so the joining line simply runs from the base to
    // the origin.
    Clip& pump = page.clip(name, system.at(standby));
    pump.addFrame("WHITE").polygon(arrowHead(base, heading), glass::line(Colours::WHITE));
    for (const Ink& ink : {green, amber})
        pump.addFrame(ink.label)
            .polygon(arrowHead(base, heading), filled(*ink.colour).outlined(*ink.colour))
            .line(base, {}, glass::line(*ink.colour));
    return pump;
}

void drawStandbyPumps(Page& page) {
    // The clip is returned so that the word can be added to it, 3 beyond the arrow's base. It then
    // belongs to the pump and moves or hides with it.
    addStandbyPump(page, "B_rat", blueColumn, Heading::Right)
        .addText({-17, 0}, "RAT", glass::label.right());
    // The blue system's main pump is itself the electric one, so these words stand beside it at
    // the pump's level and not at the standby level.
    page.legend("B_elec_pump", blueColumn.shifted(14).at(pump.y - 5), "ELEC", normallyWhite,
                dense.left());
    page.flag("B_elec_pump_ovht", blueColumn.shifted(14).at(pump.y + 7), "OVHT", dense.left());

    addStandbyPump(page, "Y_elec_pump1", yellowColumn, Heading::Left);
    page.legend("Y_elec_pump2", yellowColumn.shifted(18).at(standby), "ELEC", normallyWhite,
                dense.left());
    page.flag("Y_elec_pump_ovht", yellowColumn.shifted(18).at(standby.y + 12), "OVHT",
              dense.left());
}

} // namespace

void drawHydPage(Sprite& root) {
    Page page(root);
    page.open("HYD", {22, 13});
    // A quantity below zero takes its index past the foot of the page.
    root.setMask(glass::systemPage);

    // The junction is where another source joins: the power transfer at 90 for green and yellow,
    // the RAT at 114 for blue. Blue has no engine's pump and so no fire valve.
    drawSystem(page, {greenColumn, "GREEN"}, transfer, true);
    drawSystem(page, {blueColumn, "BLUE"}, standby, false);
    drawSystem(page, {yellowColumn, "YELLOW"}, transfer, true);
    for (const Column outer : {greenColumn, yellowColumn})
        page.text({(outer.x + blueColumn.x) / 2, pressure.y}, "PSI", glass::unit);
    drawPowerTransfer(page);
    drawStandbyPumps(page);
    // The engine numbers stand on the inner sides of the outer columns, at a height between the
    // pump at 140 and the fire valve at 176.
    page.legend("eng1_number", greenColumn.shifted(22).at(159), "1", normallyWhite, engineNumber);
    page.legend("eng2_number", yellowColumn.shifted(-22).at(159), "2", normallyWhite, engineNumber);
}

} // namespace a320
