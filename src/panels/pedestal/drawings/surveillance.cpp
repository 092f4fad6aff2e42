/*
 * Draws the transponder and the weather radar panels. Most controls are knobs whose marks pair an
 * angle with a placard; a mark without text still has its place on the dial. The transponder's
 * digits are laid out as a grid from the transponderKeys list, and the radar's two sideways
 * toggles share one helper.
 */
#include "displays/lcd_display.h"
#include "panels/drawings/panel_kit.h"
#include "panels/pedestal/pedestal_panels.h"

namespace a320 {
namespace {

void drawKeypad(PanelKit& kit, QPointF firstKey) {
    constexpr int columns = 3;
    int index = 0;
    for (const char* key : transponderKeys) {
        // Keys fill the rows from left to right, 31 units apart across and 27 down. The key at
        // index 4 goes to column 1 of row 1, at offset (31, 27). The list's order is thus the
        // keypad's layout.
        const QPoint offset(index % columns * 31, index / columns * 27);
        kit.place<TransponderKeypad>(key, firstKey + offset, key);
        ++index;
    }
}

void sidewaysToggle(PanelKit& kit, const QString& name, QPointF at, const QString& title,
                    const QStringList& positions) {
    // The toggle lies on its side, so half its height is what it takes up to the left and right.
    // Three positions are needed, in the order left, middle, right.
    const QPointF end(toggleSize.height() / 2 + 1, 0);
    kit.placardAbove(at - QPointF(0, 21), title);
    kit.placard(at - end, positions[0], art::smallPlacard.right());
    kit.placard(at - QPointF(0, 17), positions[1], art::smallPlacard);
    kit.placard(at + end, positions[2], art::smallPlacard.left());
    kit.place<HorizontalThreePositionSwitch1>(name, at);
}

} // namespace

void drawTransponderPanel(Panel& panel) {
    PanelKit kit(panel, PanelManager::TRANSPONDER, {380, 352, 300, 148});
    constexpr double selectors = 38;
    // The last argument is the same angle as the AUTO mark, so the two must be changed together;
    // the other dials here that pass one follow the same rule.
    kit.knob<RotaryDial5>("auto_on", {selectors, 54}, "ATC", {{-19, "AUTO"}, {18, "ON"}}, -19);
    kit.knob<RotaryDial5>("sys", {selectors, 116}, "SYS", {{-19, "1"}, {20, "2"}}, -19);

    drawKeypad(kit, {86, 28});
    kit.place<RoundButton1Black>("ident", {117, 124}).setPushAndHold(true);
    kit.placardAbove({117, 114}, "IDENT");

    kit.place<TransponderSettingDisplay>("transponderSettingDisplay", {226, 32});
    kit.bracket(168, 290, 61, "TCAS");
    kit.knob<RotaryDial5>("above_below", {181, 88}, {}, {{56, "ABV"}, {90, "N"}, {127, "BLW"}}, 90);
    constexpr QPointF mode(266, 112);
    // The mark at 0 has no text of its own; the TA/RA placard below is set by hand beside it and
    // must follow if the dial moves.
    kit.knob<RotaryDial6>(
        "dial", mode, {},
        {{-141, "STBY"}, {-111, "ALT RPTG OFF"}, {-70, "XPDR"}, {-30, "TA"}, {0}});
    kit.placard(mode + QPointF(9, -26), "TA/RA", art::smallPlacard);
}

void drawWxRadarPanel(Panel& panel) {
    PanelKit kit(panel, PanelManager::WX_RADAR, {372, 383, 300, 140});
    constexpr double knobs = 56;
    constexpr double switches = 120;
    kit.knob<IntegralLightDimmer>("gain", {54, knobs}, "GAIN",
                                  {{-120, "MIN"}, {-60}, {0, "CAL"}, {60}, {120, "MAX"}});
    kit.knob<AngularRotarySelector1>("mode", {kit.middle(), knobs}, "MODE",
                                     {{-70, "WX"}, {-25, "WX+T"}, {25, "TURB"}, {70, "MAP"}}, -25);
    // Each 45 degrees of the knob stand for 5 degrees of tilt. The numbers have no sign; DN and UP
    // at the ends tell the direction.
    kit.knob<IntegralLightDimmer>("tilt", {244, knobs}, "TILT",
                                  {{-135, "DN 15"},
                                   {-90, "10"},
                                   {-45, "5"},
                                   {0, "0"},
                                   {45, "5"},
                                   {90, "10"},
                                   {135, "15 UP"}});

    sidewaysToggle(kit, "radar_sys", {66, switches}, "SYS", {"1", "OFF", "2"});
    kit.title({kit.middle() - 6, switches - 8}, "WX\nRADAR");
    sidewaysToggle(kit, "windshear", {230, switches}, "WINDSHEAR", {"AUTO", "OFF", "TEST"});
}

} // namespace a320
