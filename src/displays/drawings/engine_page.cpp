/*
 * Draws the engine page as fixed lettering plus gauges and values that carry names, so that their
 * readings can be changed later. The variant picks one of two tables of positions, and the drawing
 * functions below take their heights and columns from it. Fuel used, oil, nacelle temperature and
 * the start sequence share the oil block's columns, while the vibrations have a block of their
 * own. Names with a # are written once and turned into one name per engine by the side.
 */
#include "displays/drawings/engine_page.h"

#include "art/synoptic.h"
#include "displays/drawings/dial_kit.h"

namespace a320 {
namespace {

using namespace synoptic;

/// Two columns of values with their names between them.
struct Block {
    // The names stand on this column and the values `spread` to either side of it: 108 with a
    // spread of 66 puts the values at 42 and 174.
    Column names;
    double spread;

    Column of(Side side) const { return names.shifted(side.sign * spread); }
};

// The members are filled by position in the tables below, so a new one has to be added at the same
// place in both. Each number ending in Y is the height of a row.
struct Layout {
    Block oil;
    double fuelUsedY, quantityY, pressureY, temperatureY, nacelleY;
    Block vibration;
    /// The older displays have the names of the vibrations above their values.
    double n1Y, n2Y, vibrationNameRise;
    double ignitionY;
};

// Oil on the left and vibration on the right, with the vibration names 18 above their values.
constexpr Layout sideBySide{{{108}, 66}, 40, 92, 142, 170, 190, {{267}, 27}, 62, 112, 18, 212};
// Both blocks share the middle of the screen, so the rows run down one after the other. The rise
// of 0 puts the vibration names level with their values.
constexpr Layout centredRows{{centre, 76}, 30, 74, 118, 143, 194, {centre, 76}, 160, 176, 0, 213};

constexpr double oilDialRadius = 24;
/// From the middle of a column to the right end of its numbers.
constexpr double halfNumber = 13;

/// The short strokes that lead from a row's name to its two values.
void drawLeaders(Shape& shape, const Block& block, double y) {
    // With a spread of 76 a stroke runs from 41 to 52 beside the middle and falls by 2. The block
    // has to be wide enough: a spread of 27 would start the stroke at -8, on the wrong side of the
    // name.
    for (const Side side : bothSides)
        shape.line(block.names.shifted(side.sign * (block.spread - 35)).at(y - 1),
                   block.names.shifted(side.sign * (block.spread - 24)).at(y + 1),
                   glass::line(Colours::WHITE, 1));
}

void drawFuelUsed(Page& page, const Block& block, double y) {
    page.text(block.names.at(y - 3), "F.USED");
    page.text(block.names.at(y + 8), "KG", glass::unit);
    drawLeaders(page.fixed(), block, y);
    for (const Side side : bothSides) {
        const QPointF end = block.of(side).shifted(16).at(y);
        page.value(side.name("FUEL_USED_ENG#"), end, "1560");
        page.dashes(side.name("FUEL_USED_ENG#_AMBER_LINE"), end - QPointF(8, 0), 16);
    }
}

void addOilQuantity(Page& page, const QString& name, QPointF centre) {
    constexpr double lowQuantity = 3;
    const DialClass& dialClass = dials::EngineOilQuantityGauge;
    const dial::Look look{.radius = oilDialRadius,
                          .turn = 7,
                          .ticks = {0, 12.5, 25},
                          .hub = 0.6,
                          .digits = {halfNumber, 1}};
    // The index is a child of the gauge and is drawn around the gauge's own centre. The class's
    // angles know nothing of the turn, so it is added here as well, or the mark would miss the
    // scale by 7 degrees.
    auto& gauge = dial::addDial(page.root(), centre, name, dialClass, look);
    dial::drawRadial(gauge.add<Clip>("egt_amber_index").graphics(),
                     dialClass.angleOf(lowQuantity) + look.turn, oilDialRadius - 2,
                     oilDialRadius + 4, glass::line(Colours::AMBER, 2));
}

void addOilPressure(Page& page, const QString& name, QPointF centre, AircraftVariant variant) {
    const bool highPressure = variant == AircraftVariant::EISI;
    const DialClass& dialClass =
        highPressure ? dials::EngineOilPressureGauge1 : dials::EngineOilPressureGauge2;
    const double top = dialClass.range.high;
    // The first band is drawn red and ends where the second begins, so both classes need at least
    // two bands.
    const double redBelow = dialClass.bands.begin()[1].from;
    // Turning back by the angle of half scale brings that tick to angle 0, whichever class is used
    // and however its angles run.
    dial::addDial(page.root(), centre, name, dialClass,
                  {.radius = oilDialRadius,
                   .turn = -dialClass.angleOf(top / 2),
                   .ticks = {top / 2, top},
                   .zones = {{0, redBelow, Colours::RED}},
                   .hub = 0.6,
                   .digits = {halfNumber - 2, 1}});
}

void addReadouts(Page& page, const QString& name, const DialClass& dialClass, const Block& block,
                 double y) {
    // Readouts are placed by the right end of their number, hence the shift from the middle of the
    // column.
    for (const Side side : bothSides)
        dial::addReadout(page.root(), block.of(side).shifted(halfNumber).at(y), side.name(name),
                         dialClass);
}

void drawOil(Page& page, const Layout& layout, AircraftVariant variant) {
    const Block& oil = layout.oil;
    page.text(oil.names.at(layout.quantityY - 16), "OIL");
    page.text(oil.names.at(layout.quantityY - 2), "QT", glass::unit);
    page.text(oil.names.at(layout.pressureY - 4), "PSI", glass::unit);
    page.text(oil.names.at(layout.temperatureY), "°C", glass::unit);
    drawLeaders(page.fixed(), oil, layout.temperatureY);
    for (const Side side : bothSides) {
        addOilQuantity(page, side.name("ENG#_OIL_QUANTITY"), oil.of(side).at(layout.quantityY));
        addOilPressure(page, side.name("ENG#_OIL_PRESSURE"), oil.of(side).at(layout.pressureY),
                       variant);
    }
    addReadouts(page, "ENG#_OIL_TEMP", dials::EngOilTempGauge, oil, layout.temperatureY);
}

void drawVibration(Page& page, const Layout& layout, const QString& rotor, double y) {
    const Block& block = layout.vibration;
    // Where the name is raised, the values stand too close together for leaders; at a rise of 0
    // the strokes join the name to its values.
    page.text(block.names.at(y - layout.vibrationNameRise), "VIB " + rotor);
    if (layout.vibrationNameRise == 0)
        drawLeaders(page.fixed(), block, y);
    addReadouts(page, "ENG#_" + rotor + "_VIBRATION", dials::EngVibrationGauge, block, y);
}

void drawNacelles(Page& page, const Block& block, double y) {
    constexpr double cruiseTemperature = 95;
    Clip& legend = page.clip("NACELLE_TEMP_TEXT_AND_LINES");
    // The name, unit and leaders share one frame, so that switching the clip to OFF removes them
    // together. The readouts are added to the page itself and don't follow it.
    Sprite& words = legend.addFrame<Sprite>("WHITE");
    legend.addBlankFrame("OFF");
    words.addText(block.names.shifted(-7).at(y), "NAC", glass::label);
    words.addText(block.names.shifted(12).at(y), "°C", glass::unit);
    drawLeaders(words.graphics(), block, y);
    // These have to exist before the loop below looks them up by name to give them their first
    // reading.
    addReadouts(page, "ENG#_NACELLE_TEMP", dials::EngNacelleTemp, block, y);
    for (const Side side : bothSides)
        page.root()
            .child<RotaryPointer>(side.name("ENG#_NACELLE_TEMP"))
            .setValue(cruiseTemperature);
}

/// It only shows while the engine mode selector is at IGN/START or CRANK.
void drawStartSequence(Page& page, const Block& block, double y) {
    // The whole sequence is built inside this hidden clip, so showing or hiding it takes one call.
    Clip& ignition = page.clip("engine_ignition");
    ignition.hide();
    Page start(ignition);
    // Heights are counted from the igniter row: at 212 the valve lies at 233 and the pressure at
    // 257. The second number is the room kept around each, from which the pipe below finds its
    // ends.
    const Level valve{y + 21, valveRadius};
    const Level pressure{y + 45, 7};
    start.text(block.names.at(y), "IGN");
    start.text(block.names.at(pressure), "PSI", glass::unit);
    for (const Side side : bothSides) {
        const Column column = block.of(side);
        for (const auto& [igniter, offset] : {std::pair{"A", -6}, {"B", 6}})
            start.flag(side.name("eng#_ignition_") + igniter, column.shifted(offset).at(y), igniter,
                       glass::value, {green, amber, off});
        start.fixed().line(column.below(valve), column.above(pressure),
                           glass::line(Colours::GREEN));
        start.valve(side.name("eng#_start_valve"), column.at(valve), Pipe::Vertical,
                    Normally::Closed);
        start.value(side.name("ENG#_START_VALVE_PSI"), column.at(pressure), "35", glass::value);
    }
}

} // namespace

void drawEnginePage(Sprite& display, AircraftVariant variant) {
    // The older layout gets a dividing line at 214, between the right oil column at 174 and the
    // left vibration column at 240. It would cut through the centred rows, so they go without.
    const bool older = variant == AircraftVariant::EISI;
    const Layout& layout = older ? sideBySide : centredRows;
    Page page(display);
    page.open("ENGINE", {36, 13});
    if (older)
        page.fixed().line({214, 34}, {214, 196}, glass::line(glass::grey));
    drawFuelUsed(page, layout.oil, layout.fuelUsedY);
    drawOil(page, layout, variant);
    drawVibration(page, layout, "N1", layout.n1Y);
    drawVibration(page, layout, "N2", layout.n2Y);
    drawNacelles(page, layout.oil, layout.nacelleY);
    drawStartSequence(page, layout.oil, layout.ignitionY);
}

} // namespace a320
