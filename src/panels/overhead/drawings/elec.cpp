/*
 * Draws the electrical panel as a diagram: batteries and the essential feed on top, the AC bus bar
 * in the middle and the generators below, joined by flow lines. Buttons and lines take their
 * places from the same column and row constants, so moving a generator moves its bus box and
 * wiring too. The button names are the keys by which other code finds them.
 */
#include "panels/drawings/panel_kit.h"
#include "panels/overhead/elec_panel.h"

namespace a320 {
namespace {

constexpr double batteryRow = 48;
constexpr double busBar = 94;
constexpr double generatorRow = 144;

// The columns of the lower row.
constexpr double galley = 42;
constexpr double idg1 = 95;
constexpr double gen1 = 144;
constexpr double apuGen = 190;
constexpr double busTie = 236;
constexpr double extPwr = 282;
constexpr double gen2 = 328;
constexpr double idg2 = 377;

// The 27.9 is fixed text inside the named clip. The digits sit 4 left of the centre to leave room
// for the V at 18.
void drawVoltmeter(PanelKit& kit, const QString& name, QPointF at) {
    auto& meter = kit.place<Clip>(name, at);
    art::drawLcdWindow(meter.graphics(), centred({}, 50, 24));
    meter.addText({-4, 0}, "27.9", art::lcdDigits.sized(14));
    meter.addText({18, 2.5}, "V", art::lcdLegend);
}

void drawBatteries(PanelKit& kit) {
    drawVoltmeter(kit, "bat1_voltage", {112, batteryRow});
    kit.pushButton("bat1", {164, batteryRow}, "BAT 1");
    kit.pushButton("bat2", {210, batteryRow}, "BAT 2");
    drawVoltmeter(kit, "bat2_voltage", {262, batteryRow});
}

void drawBusBars(PanelKit& kit) {
    const QRectF bus1 = centred({gen1, busBar}, 50, 13);
    const QRectF bus2 = centred({gen2, busBar}, 50, 13);
    // The wires from the lower row start at 110, 34 above the button centres, to clear the
    // placards over the buttons.
    const double placardTop = generatorRow - 34;
    kit.flowBox(bus1, "AC BUS 1");
    kit.flowBox(bus2, "AC BUS 2");
    kit.flowLine({{bus1.right(), busBar}, {bus2.left(), busBar}});
    // Both bus boxes have the same row and height, so the bottom of bus 1 serves for both
    // generators.
    for (const double generator : {gen1, gen2})
        kit.flowLine({{generator, placardTop}, {generator, bus1.bottom()}});
    // The APU generator and external power meet the bar between the two boxes, and their arrows
    // end 1 below it.
    for (const double source : {apuGen, extPwr})
        kit.flowArrow({{source, placardTop}, {source, busBar + 1}});
    // A plain line without an arrowhead, unlike its neighbours, joins the bus tie to the bar.
    kit.flowLine({{busTie, placardTop}, {busTie, busBar}});

    // The essential bus is fed from bus 1, or else from bus 2.
    const double normalFeed = busBar - 16;
    // Leaves bus 1 at the top, runs along 78, clear above the boxes that begin at 87.5, and turns
    // up to 69 under AC ESS FEED. The two feeds stand 9 to either side of that button's centre, at
    // 319 and 337, so they stay apart.
    kit.flowArrow({{gen1, bus1.top()},
                   {gen1, normalFeed},
                   {gen2 - 9, normalFeed},
                   {gen2 - 9, batteryRow + 21}});
    kit.flowArrow({{gen2 + 9, bus2.top()}, {gen2 + 9, batteryRow + 21}});
}

} // namespace

void drawElecPanel(Panel& panel) {
    PanelKit kit(panel, PanelManager::ELEC, {248, 337, 432, 180});
    kit.verticalTitle({kit.width() - 14, kit.height() / 2}, "ELEC");

    kit.pushButton("commercial", {galley, batteryRow}, "COMMERCIAL");
    drawBatteries(kit);
    kit.pushButton("ac_ess_feed", {gen2, batteryRow}, "AC ESS FEED");
    drawBusBars(kit);

    kit.pushButton("galy_and_cab", {galley, generatorRow}, "GALY & CAB");
    // The guard gets a name of its own beside the button's, since the two are separate controls in
    // the same place.
    kit.guardedButton<ButtonGuardRed>("idg1", "idg1_guard", {idg1, generatorRow}, "IDG 1");
    kit.pushButton("gen1", {gen1, generatorRow}, "GEN 1");
    kit.pushButton("apu_gen", {apuGen, generatorRow}, "APU GEN");
    kit.pushButton("bus_tie", {busTie, generatorRow}, "BUS TIE");
    kit.pushButton("ext_pwr", {extPwr, generatorRow}, "EXT PWR");
    kit.pushButton("gen2", {gen2, generatorRow}, "GEN 2");
    kit.guardedButton<ButtonGuardRed>("idg2", "idg2_guard", {idg2, generatorRow}, "IDG 2");
}

} // namespace a320
