/*
 * Draws the EFIS control panel of either pilot with one set of functions. The plate is split into
 * a narrow barometer part on the outboard side and a wider navigation part, each drawn around a
 * middle x that drawEfisPanel() works out. Multiplying an offset by `outboard` mirrors it; offsets
 * without it, such as those of the knobs, are the same for both pilots.
 */
#include "controls/drawings/materials.h"
#include "displays/lcd_display.h"
#include "panels/drawings/panel_kit.h"
#include "panels/glareshield/efis_panel.h"

namespace a320 {
namespace {

constexpr QRectF plate(366, 360, 314, 146);
constexpr double baroWidth = 100;
constexpr double navigationWidth = plate.width() - baroWidth;

constexpr double topRow = 27;
constexpr double knobRow = 82;
constexpr double bottomRow = 124;

// `outboard` is -1 on the captain's side and 1 on the first officer's, whose keys are mirrored.

void drawBaro(PanelKit& kit, double x, int outboard) {
    kit.place<PressureSettingDisplay>("pressureSettingDisplay", {x, topRow + 2});
    // The collar drawn below shares this centre. Its tip, at 35 degrees, points to the hPa mark,
    // and its base at radius 16 overlaps the circle of 17, so that the two look like one piece.
    const QPointF knob(x - 10, knobRow);
    kit.knob<RotaryDial9>("qnhSelector", knob, {}, {{-35, "in Hg"}, {35, "hPa"}});
    // The collar that picks the unit stays on hectopascals.
    kit.paint()
        .polygon({polar(knob, 16, 18), polar(knob, 20.5, 35), polar(knob, 16, 52)},
                 material::blackPlastic())
        .circle(knob, 17, material::blackPlastic());
    kit.smallButton("qnh_std", {x + 29, knobRow + 7}, "STD");
    kit.place<TripleGreenLinesTxtButton>("fd", {x + 19.0 * outboard, bottomRow - 3});
    kit.place<TripleGreenLinesTxtButton>("ls", {x - 19.0 * outboard, bottomRow - 3});
}

void drawOverlayKeys(PanelKit& kit, double x, int outboard) {
    // Counts down from 2 to -2, one step a key, so "cstr" comes next to the barometer part on both
    // sides: 75 left of the middle for the captain, 75 right of it for the first officer.
    int place = 2;
    for (const char* key : {"cstr", "wpt", "vord", "ndb", "arpt"})
        kit.place<TripleGreenLinesTxtButton>(key, {x + 37.5 * outboard * place--, topRow - 4});
}

void drawModeSelector(PanelKit& kit, QPointF at) {
    kit.knob<AngularRotarySelector1>(
        "nd_mode", at, {}, {{270, "LS"}, {315, "VOR"}, {360, "NAV"}, {45, "ARC"}, {90, "PLAN"}},
        45);
    // Two arcs with ROSE in the gap between them tie together LS, VOR and NAV, whose marks at 270,
    // 315 and 360 are the same as -90, -45 and 0 here.
    const Paint line = stroked(art::placardWhite, 0.8);
    kit.paint().arc(at, 40, -92, -62, line).arc(at, 37, -18, 10, line);
    kit.placard(polar(at, 42, -42), "ROSE", art::smallPlacard);
}

void drawBearingSelector(PanelKit& kit, const QString& number, QPointF at) {
    kit.place<HorizontalThreePositionSwitch1>("radio_nav_" + number, at)
        .setDefaultPositionId(ToggleSwitch::POSITION_2);
    kit.placard(at - QPointF(21, 0), "ADF", art::smallPlacard.right());
    kit.placard(at + QPointF(21, 0), "VOR", art::smallPlacard.left());
    kit.placard(at + QPointF(0, 17), "OFF", art::smallPlacard);
    kit.placard(at - QPointF(0, 17), number);
}

void drawNavigation(PanelKit& kit, double x, int outboard) {
    const double left = x - 50;
    const double right = x + 52;
    drawOverlayKeys(kit, x, outboard);
    drawModeSelector(kit, {left, knobRow - 2});
    kit.knob<AngularRotarySelector1>(
        "nd_range", {right, knobRow - 2}, {},
        {{270, "10"}, {305, "20"}, {360, "40"}, {45, "80"}, {90, "160"}, {135, "320"}}, 270);
    drawBearingSelector(kit, "1", {left, bottomRow - 2});
    drawBearingSelector(kit, "2", {right, bottomRow - 2});
}

} // namespace

void drawEfisPanel(Panel& panel, Pilot pilot) {
    const bool captain = pilot == Pilot::Captain;
    const int outboard = captain ? -1 : 1;
    PanelKit kit(panel, captain ? PanelManager::CAPT_EFIS : PanelManager::FO_EFIS, plate);
    // The captain's border is at 100, with the parts centred on 52 and 203. The first officer's is
    // at 214, with the parts centred on 262 and 111.
    const double border = captain ? baroWidth : navigationWidth;
    kit.divider({border, 8}, {border, kit.height() - 8});
    drawBaro(kit, border + outboard * (baroWidth / 2 - 2), outboard);
    drawNavigation(kit, border - outboard * (navigationWidth / 2 - 4), outboard);
}

} // namespace a320
