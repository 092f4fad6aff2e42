#include "panels/drawings/panel_kit.h"
#include "panels/overhead/centre_panels.h"

namespace a320 {
namespace {

constexpr double knobRow = 48;
constexpr double mixerDuct = 86;
constexpr double bleedDuct = 136;
constexpr double bleedRow = 184;

constexpr double pack1 = 46;
constexpr double eng1Bleed = 98;
constexpr double ramAir = 156;
constexpr double apuBleed = 212;
constexpr double crossBleed = 272;
constexpr double eng2Bleed = 334;
constexpr double pack2 = 386;

void drawZone(PanelKit& kit, const QString& name, double x, const QString& title) {
    kit.knob<AngularRotarySelector1>(name, {x, knobRow}, title,
                                     {{-135, "COLD"}, {-90}, {-45}, {0}, {45}, {90}, {135, "HOT"}});
    kit.flowArrow({{x, mixerDuct}, {x, knobRow + 21}});
}

void drawDucts(PanelKit& kit) {
    constexpr double packTop = bleedDuct - 34;
    constexpr double placardTop = bleedRow - 34;
    constexpr double crossing = 4;
    kit.flowLine({{pack1, packTop}, {pack1, mixerDuct}, {pack2, mixerDuct}, {pack2, packTop}});
    kit.flowArrow({{pack2, knobRow + 23}, {pack2, mixerDuct - 1}});

    kit.flowArrow({{crossBleed - 18, bleedDuct}, {pack1 + 22, bleedDuct}});
    kit.flowArrow({{crossBleed + 18, bleedDuct}, {pack2 - 22, bleedDuct}});
    for (const double source : {eng1Bleed, apuBleed, eng2Bleed})
        kit.flowArrow({{source, placardTop}, {source, bleedDuct + 1}});

    // Ram air passes under the bleed duct, straight to the mixer.
    kit.flowLine({{ramAir, placardTop - 3}, {ramAir, bleedDuct + crossing}});
    kit.flowArrow({{ramAir, bleedDuct - crossing}, {ramAir, mixerDuct + 1}});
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

    kit.pushButton("pack1", {pack1, bleedDuct}, "PACK 1");
    kit.knob<AngularRotarySelector1>("x_bleed", {crossBleed, bleedDuct}, "X BLEED",
                                     {{-45, "SHUT"}, {0, "AUTO"}, {45, "OPEN"}});
    kit.pushButton("pack2", {pack2, bleedDuct}, "PACK 2");

    kit.pushButton("eng1_bleed", {eng1Bleed, bleedRow}, "ENG 1 BLEED");
    kit.guardedButton<ButtonGuardGrey>("ram_air", "ram_air_guard", {ramAir, bleedRow}, "RAM AIR");
    kit.pushButton("apu_bleed", {apuBleed, bleedRow}, "APU BLEED");
    kit.pushButton("eng2_bleed", {eng2Bleed, bleedRow}, "ENG 2 BLEED");
}

} // namespace a320
