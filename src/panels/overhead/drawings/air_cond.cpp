#include "controls/drawings/buttons.h"
#include "panels/drawings/panel_kit.h"
#include "panels/overhead/centre_panels.h"

namespace a320 {
namespace {

constexpr double knobRow = 48;
constexpr double mixerDuct = 86;
constexpr double packRow = 136;
/// The bleed valves and the cross bleed stand in the duct that feeds the packs.
constexpr double bleedRow = 184;

constexpr double pack1 = 46;
constexpr double eng1Bleed = 98;
constexpr double apuBleed = 166;
constexpr double ramAir = 226;
constexpr double crossBleed = 272;
// As far from PACK 2 as ENG 1 BLEED is from PACK 1, so that its placard ends short of the duct.
constexpr double eng2Bleed = 334;
constexpr double pack2 = 386;

void drawZone(PanelKit& kit, const QString& name, double x, const QString& title) {
    kit.knob<AngularRotarySelector1>(name, {x, knobRow}, title,
                                     {{-135, "COLD"}, {-90}, {-45}, {0}, {45}, {90}, {135, "HOT"}});
    kit.flowArrow({{x, mixerDuct}, {x, knobRow + 21}});
}

void drawDucts(PanelKit& kit) {
    constexpr double packTop = packRow - 34;
    constexpr double packBottom = packRow + squareButtonSize / 2;
    kit.flowLine({{pack1, packTop}, {pack1, mixerDuct}, {pack2, mixerDuct}, {pack2, packTop}});
    kit.flowArrow({{pack2, knobRow + 23}, {pack2, mixerDuct - 1}});

    // Each side's bleed rises into its pack; the valves on the way hide the duct behind them.
    kit.flowArrow({{crossBleed, bleedRow}, {pack1, bleedRow}, {pack1, packBottom + 1}});
    kit.flowArrow({{crossBleed, bleedRow}, {pack2, bleedRow}, {pack2, packBottom + 1}});

    // Ram air goes straight to the mixer.
    kit.flowArrow({{ramAir, packTop - 3}, {ramAir, mixerDuct + 1}});
}

} // namespace

void drawAirCondPanel(Panel& panel) {
    PanelKit kit(panel, PanelManager::AIR_COND, {248, 337, 432, 214});
    kit.sideTitles("AIR COND", kit.height() / 2);
    drawDucts(kit);

    kit.knob<AngularRotarySelector1>("pack_flow", {60, knobRow + 4}, "PACK FLOW",
                                     {{-45, "LO"}, {0, "NORM"}, {45, "HI"}});
    drawZone(kit, "cockpittemp", 142, "COCKPIT");
    drawZone(kit, "fwdcabintemp", 228, "FWD CABIN");
    drawZone(kit, "aftcabintemp", 314, "AFT CABIN");
    kit.pushButton("hot_air", {pack2, knobRow}, "HOT AIR");

    kit.pushButton("pack1", {pack1, packRow}, "PACK 1");
    kit.guardedButton<ButtonGuardGrey>("ram_air", "ram_air_guard", {ramAir, packRow}, "RAM AIR");
    kit.pushButton("pack2", {pack2, packRow}, "PACK 2");

    kit.pushButton("eng1_bleed", {eng1Bleed, bleedRow}, "ENG 1 BLEED");
    kit.pushButton("apu_bleed", {apuBleed, bleedRow}, "APU BLEED");
    kit.knob<AngularRotarySelector1>("x_bleed", {crossBleed, bleedRow}, "X BLEED",
                                     {{-45, "SHUT"}, {0, "AUTO"}, {45, "OPEN"}});
    kit.pushButton("eng2_bleed", {eng2Bleed, bleedRow}, "ENG 2 BLEED");
}

} // namespace a320
