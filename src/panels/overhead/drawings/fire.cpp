/*
 * Draws the fire panel in three sections, engine 1, APU and engine 2, with the guarded fire
 * buttons above the agent and test buttons. Names are built from a unit prefix, such as eng1 with
 * agent1, and setUpFirePanel relies on the results.
 */
#include "panels/drawings/panel_kit.h"
#include "panels/overhead/centre_panels.h"

namespace a320 {
namespace {

constexpr double titleRow = 12;
constexpr double fireRow = 65;
constexpr double agentRow = 131;

void drawFireButton(PanelKit& kit, const QString& unit, double x, const QString& title) {
    kit.title({x, titleRow}, title);
    kit.place<FirePushButton>(unit + "_fire", {x, fireRow});
    // The guard takes the same place as the button it covers and is placed after it.
    kit.guard<FirePushButtonGuard>(unit + "_fire_guard", {x, fireRow});
}

void drawTestButton(PanelKit& kit, const QString& unit, double x) {
    kit.smallButton(unit + "_test", {x, agentRow}, "TEST");
}

void drawEngine(PanelKit& kit, int number, double x) {
    // The agents stand 46 to either side of the test button. With the engine 131 from the middle,
    // the inner agent is 85 from it, outside the divider at 54.
    constexpr double agentOffset = 46;
    const QString unit = "eng" + QString::number(number);
    drawFireButton(kit, unit, x, "ENG " + QString::number(number));
    kit.pushButton(unit + "agent1", {x - agentOffset, agentRow}, "AGENT 1");
    drawTestButton(kit, unit, x);
    kit.pushButton(unit + "agent2", {x + agentOffset, agentRow}, "AGENT 2");
}

} // namespace

void drawFirePanel(Panel& panel) {
    constexpr double engineOffset = 131;
    constexpr double apuHalfWidth = 54;
    PanelKit kit(panel, PanelManager::FIRE, {248, 390, 432, 161});
    kit.sideTitles("FIRE", fireRow);

    drawEngine(kit, 1, kit.middle() - engineOffset);
    drawEngine(kit, 2, kit.middle() + engineOffset);

    drawFireButton(kit, "apu", kit.middle(), "APU");
    // The APU has a single agent, so this name carries no number and the agent and test buttons
    // share the space between the dividers.
    kit.pushButton("apuAgent", {kit.middle() - 20, agentRow}, "AGENT");
    drawTestButton(kit, "apu", kit.middle() + 26);

    for (const double x : {kit.middle() - apuHalfWidth, kit.middle() + apuHalfWidth})
        kit.divider({x, 8}, {x, kit.height() - 8});
}

} // namespace a320
