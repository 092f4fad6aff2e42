/*
 * Draws the landing gear lights above the autobrake buttons, on three shared columns, with the
 * brake fan and anti-skid controls to their right and the terrain button beyond a seam. The names
 * given here are the ones setUpGearIndTerrPanel uses to add the legends, so both must change
 * together.
 */
#include "panels/drawings/panel_kit.h"
#include "panels/instruments/gear_ind_terr_panel.h"

namespace a320 {

void drawGearIndTerrPanel(Panel& panel) {
    constexpr double gearRow = 50;
    constexpr double brakeRow = 128;
    constexpr double left = 40;
    constexpr double centre = 86;
    constexpr double right = 132;
    constexpr double brakes = 190;
    constexpr double terrain = 256;
    PanelKit kit(panel, PanelManager::GEAR_IND_TERR, {386, 406, 294, 164});

    // Both brackets span 20 to 152, 20 beyond the outer columns, so they follow if a column moves.
    kit.bracket(left - 20, right + 20, gearRow - 30, "LDG GEAR");
    kit.place<PanelUnlkTriangleButton>("lh_gear", {left, gearRow});
    kit.place<PanelUnlkTriangleButton>("nose_gear", {centre, gearRow});
    kit.place<PanelUnlkTriangleButton>("rh_gear", {right, gearRow});
    kit.pushButton("brk_fan", {brakes, gearRow}, "BRK FAN");

    kit.bracket(left - 20, right + 20, brakeRow - 40, "AUTO/BRK");
    kit.pushButton("auto_brk_lo", {left, brakeRow}, "LO");
    kit.pushButton("auto_brk_med", {centre, brakeRow}, "MED");
    kit.pushButton("auto_brk_max", {right, brakeRow}, "MAX");
    kit.toggle<VerticalTwoPositionSwitch3>("a_skid_nw_strg", {brakes, brakeRow},
                                           "A/SKID &\nN/W STRG", {"ON", "OFF"});

    // The seam stands at 222, about halfway between the brake column at 190 and the terrain column
    // at 256.
    kit.seam({terrain - 34, 1}, {terrain - 34, kit.height() - 2});
    kit.pushButton("terr", {terrain, brakeRow}, "TERR ON ND");
}

} // namespace a320
