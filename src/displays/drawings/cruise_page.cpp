/*
 * Draws the cruise page in three blocks: engine figures mirrored about the middle, cabin
 * pressurisation, and cabin temperatures. Rows are shared levels, so the captions in the middle
 * and the values of both engines stay in line when a level moves. Names containing # are completed
 * by the side that is being drawn. Most readings are bound to dial classes and start at a typical
 * cruise value.
 */
#include "displays/drawings/synoptic_pages.h"
#include "displays/drawings/synoptic_parts.h"
#include "displays/gauges/special_dials.h"

namespace a320 {
namespace {

using namespace synoptic;

constexpr Level fuelUsed{52};
constexpr Level oil{94};
constexpr Level fanVibration{118};
constexpr Level coreVibration{134};
constexpr Level air{160};
/// From the middle to each engine's column.
constexpr double engineDistance = 78;

void drawEngine(Page& page, const Side& side) {
    const Column column = side.column(engineDistance);
    // Four digits that end two digit widths right of the column are centred on it. The vibration
    // readouts below use the same offset.
    const QPointF fuelEnd = column.shifted(2 * digitWidth).at(fuelUsed);
    page.value(side.name("FUEL_USED_ENG#"), fuelEnd, "1560");
    // The dashes are centred one digit in from the right end and are two digits wide, so they
    // stand for the last two figures.
    page.dashes(side.name("FUEL_USED_ENG#_AMBER_LINE"), fuelEnd - QPointF(digitWidth, 0),
                2 * digitWidth);
    // The whole part carries the decimal point itself, and the tenth is a separate text.
    addDecimal(page, side.name("ENG#_OIL_QUANTITY"), column.shifted(9.5).at(oil), "17.",
               side.isLeft() ? "5" : "0");
    addReadout(page, dials::EngVibrationGauge, side.name("ENG#_N1_VIBRATION"),
               column.shifted(2 * digitWidth).at(fanVibration), 0.3);
    addReadout(page, dials::EngVibrationGauge, side.name("ENG#_N2_VIBRATION"),
               column.shifted(2 * digitWidth).at(coreVibration), 0.4);
    // Strokes that tie each caption to its value. They drop by 2 on the way out, and since the
    // side mirrors x they slope down outwards on both halves.
    for (const Level row : {fuelUsed, oil, fanVibration, coreVibration})
        page.fixed().line(side.at(34, row.y - 1), side.at(52, row.y + 1), outline());
}

void drawEngines(Page& page) {
    page.text({10, 32}, "ENG", glass::title.sized(12).left());
    page.text(centre.at(fuelUsed.y - 15), "F.USED\n1+2", dense);
    page.value("FUEL_USED_TOTAL", centre.at(fuelUsed.y + 5), "3120", glass::value);
    page.text(centre.at(fuelUsed.y + 17), "KG", glass::unit);
    page.text(centre.at(oil.y - 5), "OIL");
    page.text(centre.at(oil.y + 7), "QT", glass::unit);
    page.text(centre.shifted(21).at(fanVibration), "VIB N1", glass::label.right());
    page.text(centre.shifted(21).at(coreVibration), "N2", glass::label.right());
    for (const Side& side : bothSides)
        drawEngine(page, side);
}

void drawClimbArrow(Page& page, QPointF pos) {
    Clip& arrow = page.clip("CABIN_VS_ARROW", pos);
    // Because y grows downwards, -1 means up: the UP shaft runs from (-4, 4) to (4, -4), and its
    // head has its corner at that upper end. Only the first element spells out std::pair; the
    // second takes its type from it.
    for (const auto& [label, up] : {std::pair{"UP", -1.0}, {"DOWN", 1.0}}) {
        const Paint pen = glass::line(Colours::GREEN);
        arrow.addFrame(label)
            .line({-4, -4 * up}, {4, 4 * up}, pen)
            .polyline({{-0.5, 4 * up}, {4, 4 * up}, {4, -0.5 * up}}, pen);
    }
    arrow.addBlankFrame("OFF");
    arrow.hide();
}

void drawPressureDifference(Page& page, QPointF end) {
    const DialClass::Parts parts = dials::CabinPsi.parts;
    auto& readout = page.root().addAt<CruiseCabinPsi>(end, "CABIN_PSI");
    // The needle and digit fields carry the names that the dial class lists. All of them have to
    // be in place before onCreate(), and the first value follows after it.
    readout.add<Clip>(parts.needle).hide();
    dial::addDigits(readout, {}, dials::CabinPsi, glass::value);
    // The fraction field has to exist before it can be looked up here, so addDigits() comes first.
    // It stays hidden, and a field named TENTHS takes over its exact place and format, which keeps
    // the tenth aligned if the digits are moved or resized.
    auto& tenths = readout.child<TextField>(parts.fraction);
    tenths.hide();
    readout.addField(tenths.pos(), CruiseCabinPsi::TENTHS, tenths.defaultFormat());
    readout.onCreate();
    readout.setValue(7.8);
}

void drawPressurisation(Page& page) {
    drawLandingElevation(page, air.y);
    constexpr Level difference{184};
    page.text({92, difference.y}, "ΔP", glass::label.right());
    drawPressureDifference(page, {124, difference.y});
    page.unit({129, difference.y + 1}, "PSI");

    constexpr Column values{272};
    constexpr Level climb{208};
    constexpr Level altitude{252};
    page.text(values.at(climb.y - 16), "CAB V/S");
    drawClimbArrow(page, values.shifted(-46).at(climb));
    addReadout(page, dials::CabinVs, "CABIN_VS", values.at(climb), 0);
    page.unit(values.shifted(5).at(climb.y + 1), "FT/MIN");
    page.text(values.at(altitude.y - 16), "CAB ALT");
    addReadout(page, dials::CabinAlt, "CABIN_ALT", values.at(altitude), 6800);
    page.unit(values.shifted(5).at(altitude.y + 1), "FT");
}

void drawTemperatures(Page& page) {
    constexpr QRectF body{8, 212, 196, 46};
    // Places are taken from the top of the outline at 212: words at 226, figures at 243.
    const auto drawZone = [&](const char* name, const char* word, Column column,
                              const char* degrees) {
        page.text(column.at(body.top() + 14), word, dense);
        page.value(name, column.at(body.top() + 31), degrees, glass::value);
    };
    drawCabinProfile(page, body, {76, 130});
    drawZone("CKPT_TEMP", "CKPT", {52}, "22");
    drawZone("FWD_CABIN_TEMP", "FWD", {103}, "23");
    drawZone("AFT_CABIN_TEMP", "AFT", {156}, "23");
    page.unit({178, body.top() + 24}, "°C");
}

} // namespace

void drawCruisePage(Sprite& root) {
    Page page(root);
    page.open("CRUISE", centre.at(13));
    drawEngines(page);
    page.text({10, air.y}, "AIR", glass::title.sized(12).left());
    drawPressurisation(page);
    drawTemperatures(page);
}

} // namespace a320
