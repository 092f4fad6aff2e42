/*
 * Draws the overhead's SERVICES panel on one 432 by 316 plate that seams split into six titled
 * sections. drawServicesPanel builds the PanelKit, draws the seams and hands the same kit to one
 * helper per section. The helpers share nothing but that kit and the constants below, which fix
 * the title lines, the control rows and the seams. Coordinates count from the plate's own top left
 * corner, so moving a seam also means moving the titles and controls of the sections beside it.
 */
#include "panels/drawings/panel_kit.h"
#include "panels/overhead/centre_panels.h"

namespace a320 {
namespace {

// Heights on the plate. The aft band ends at the seam at 106; below it the interior lights and the
// signs share the right side, parted at 210, while the exterior lights and the APU run down to the
// plate's edge.
constexpr double aftTitles = 12;
constexpr double aftRow = 72;
constexpr double aftSeam = 106;
constexpr double lightTitles = 118;
constexpr double upperRow = 176;
constexpr double signsSeam = 210;
constexpr double lowerRow = 274;

// The APU column lies between these two seams. The left one also closes the exterior lights, whose
// title is centred at 197 / 2 = 98.5.
constexpr double apuLeft = 197;
constexpr double apuRight = 252;

/// The positions are from top to bottom, and the toggle rests at the one named.
template <typename Switch>
void drawToggle(PanelKit& kit, const QString& name, QPointF at, const QString& title,
                const QStringList& positions, const QString& inFlight) {
    auto& toggle = kit.toggle<Switch>(name, at, title, positions);
    // The resting position is looked up by its text, so inFlight must be spelled exactly as in
    // positions. With ON, AUTO, OFF and a rest at AUTO the index is 1, which picks the toggle's
    // second label. A text that is not in the list gives -1, which is no valid index for at().
    toggle.setDefaultPositionId(toggle.labels().at(positions.indexOf(inFlight)));
}

void drawAntiIce(PanelKit& kit) {
    kit.title({78, aftTitles}, "ANTI ICE");
    // Spans WING to ENG 2 with 20 to spare on both sides. Its middle, (14 + 142) / 2 = 78, is
    // where the title and ENG 1 stand; PROBE/WINDOW HEAT stays outside.
    kit.bracket(14, 142, 28);
    kit.pushButton("wing_anti_ice", {34, aftRow}, "WING");
    kit.pushButton("eng1_anti_ice", {78, aftRow}, "ENG 1");
    kit.pushButton("eng2_anti_ice", {122, aftRow}, "ENG 2");
    kit.pushButton("probe_heat", {166, aftRow}, "PROBE/\nWINDOW\nHEAT");
    kit.autoBeside({164, aftRow});
}

void drawLandingElevation(PanelKit& kit, QPointF at) {
    constexpr const char* thousands[] = {"0", "2", "4", "6", "8", "10", "12", "14"};
    // Linear scale from feet to degrees: the lowest elevation gives 0 and the highest gives the
    // full sweep. Taking the limits from LandingElevation keeps the printed marks in step with
    // them.
    const auto angleOf = [](double feet) {
        return LandingElevation::sweep * (feet - LandingElevation::lowest) /
               (LandingElevation::highest - LandingElevation::lowest);
    };
    // The marks for AUTO, at angle 0, and for -2000 ft carry no text here, because their placards
    // are set by hand below.
    std::vector<KnobMark> marks{{0}, {angleOf(-2000)}};
    // The texts are thousands of feet, so "14" is placed at the angle for 14000 and still prints
    // as 14.
    for (const char* mark : thousands)
        marks.push_back({angleOf(1000 * toNumber(mark)), mark});
    kit.knob<LandingElevationSelector>("ldg_elev", at, {}, marks);

    // These two marks are too close for their placards to be centred on them.
    kit.placard(at + QPointF(-1, -26), "AUTO", art::smallPlacard.right());
    kit.placard(at + QPointF(5, -26), "-2", art::smallPlacard.left());
    kit.placardAbove(at - QPointF(0, 30), "LDG ELEV");
}

void drawCabinPressure(PanelKit& kit) {
    kit.title({316, aftTitles}, "CABIN PRESS");
    // Made directly with the kit, so no resting position is named here as drawToggle would
    // require.
    kit.toggle<VerticalThreePositionSwitch1>("man_vs_ctl", {222, aftRow - 2}, "MAN\nV/S CTL",
                                             {"UP", "DN"});
    kit.pushButton("mode_sel", {264, aftRow}, "MODE SEL");
    kit.autoBeside({262, aftRow});
    drawLandingElevation(kit, {333, aftRow - 2});
    kit.guardedButton<ButtonGuardGrey>("ditching", "ditching_guard", {397, aftRow}, "DITCHING");
}

void drawExteriorLights(PanelKit& kit) {
    // Four columns, 45 apart, have their centres at 27, 72, 117 and 162, which keeps them left of
    // the seam at 197. Both rows use the same columns.
    const auto at = [](int column, double row) { return QPointF(27 + 45 * column, row); };
    const QStringList onOff{"ON", "OFF"};
    const QStringList landing{"ON", "OFF", "RETRACT"};
    kit.title({apuLeft / 2, lightTitles}, "EXT LT");
    drawToggle<VerticalThreePositionSwitch2>(kit, "strobe", at(0, upperRow), "STROBE",
                                             {"ON", "AUTO", "OFF"}, "AUTO");
    drawToggle<VerticalTwoPositionSwitch2>(kit, "beacon", at(1, upperRow), "BEACON", onOff, "ON");
    drawToggle<VerticalTwoPositionSwitch1>(kit, "wing", at(2, upperRow), "WING", onOff, "OFF");
    drawToggle<VerticalThreePositionSwitch2>(kit, "nav_logo", at(3, upperRow), "NAV &\nLOGO",
                                             {"2", "1", "OFF"}, "1");

    drawToggle<VerticalTwoPositionSwitch1>(kit, "rwy_turnoff", at(0, lowerRow), "RWY\nTURN OFF",
                                           onOff, "OFF");
    // The row passed to at() does not matter here, as only x is read. The bracket runs from 62 to
    // 127, around the L and R switches in columns 1 and 2.
    kit.bracket(at(1, 0).x() - 10, at(2, 0).x() + 10, lowerRow - 47, "LAND");
    drawToggle<LandingLightsSwitch>(kit, "land_l", at(1, lowerRow), "L", landing, "RETRACT");
    drawToggle<LandingLightsSwitch>(kit, "land_r", at(2, lowerRow), "R", landing, "RETRACT");
    drawToggle<VerticalThreePositionSwitch1>(kit, "nose", at(3, lowerRow), "NOSE",
                                             {"T.O", "TAXI", "OFF"}, "OFF");
}

void drawApu(PanelKit& kit) {
    constexpr double x = (apuLeft + apuRight) / 2;
    kit.title({x, lightTitles}, "APU");
    kit.pushButton("apu_master_switch", {x, upperRow}, "MASTER\nSW");
    // Sits 16 above the lower row of switches, at 258.
    kit.pushButton("apu_start", {x, lowerRow - 16}, "START");
}

void drawInteriorLights(PanelKit& kit) {
    kit.title({386, lightTitles}, "INT LT");
    kit.dimmer("oh_integ_lighting", {283, upperRow}, "OVHD\nINTEG LT", "", "");
    // OFF and BRT mark the two ends of the dimmer at 283, each 13 to the side and 22 below its
    // centre.
    kit.placard({270, upperRow + 22}, "OFF", art::smallPlacard);
    kit.placard({296, upperRow + 22}, "BRT", art::smallPlacard);
    drawToggle<VerticalTwoPositionSwitch1>(kit, "ice_indg", {322, upperRow},
                                           "ICE IND\n& STBY\nCOMPASS", {"ON", "OFF"}, "OFF");
    drawToggle<VerticalThreePositionSwitch2>(kit, "dome", {360, upperRow}, "DOME",
                                             {"BRT", "DIM", "OFF"}, "OFF");
    drawToggle<VerticalThreePositionSwitch1>(kit, "ann_lt", {402, upperRow}, "ANN LT",
                                             {"TEST", "BRT", "DIM"}, "BRT");
}

void drawSigns(PanelKit& kit) {
    const QStringList sign{"ON", "AUTO", "OFF"};
    kit.title({386, signsSeam + 11}, "SIGNS");
    drawToggle<VerticalThreePositionSwitch1>(kit, "seat_belts", {268, lowerRow}, "SEAT\nBELTS",
                                             sign, "ON");
    drawToggle<VerticalThreePositionSwitch1>(kit, "no_smoking", {313, lowerRow}, "NO\nSMOKING",
                                             sign, "AUTO");
    // One placard serves two controls: it is centred between the push-button at 367 and the switch
    // at 400, which therefore have no titles of their own.
    kit.placard({384, lowerRow - 36}, "EMER EXIT LT");
    kit.pushButton("emer_exit_lights2", {367, lowerRow});
    drawToggle<VerticalThreePositionSwitch3>(kit, "emer_exit_lights1", {400, lowerRow}, {},
                                             {"ON", "ARM", "OFF"}, "ARM");
}

} // namespace

void drawServicesPanel(Panel& panel) {
    PanelKit kit(panel, PanelManager::SERVICES, {248, 337, 432, 316});
    kit.seam({1, aftSeam}, {kit.width() - 2, aftSeam});
    // The only seam that runs the full height. The next one starts at aftSeam, so the cabin
    // pressure section stays undivided above it.
    kit.seam({apuLeft, 1}, {apuLeft, kit.height() - 2});
    kit.seam({apuRight, aftSeam}, {apuRight, kit.height() - 2});
    kit.seam({apuRight, signsSeam}, {kit.width() - 2, signsSeam});

    drawAntiIce(kit);
    drawCabinPressure(kit);
    drawExteriorLights(kit);
    drawApu(kit);
    drawInteriorLights(kit);
    drawSigns(kit);
}

} // namespace a320
