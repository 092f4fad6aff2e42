/*
 * Draws the fuel panel as a diagram in which the pumps of three tanks feed one line, which runs
 * out to both engines and the APU. X FEED sits in a gap at the middle of that line, between its
 * left and right halves.
 */
#include "panels/drawings/panel_kit.h"
#include "panels/overhead/centre_panels.h"

namespace a320 {
namespace {

constexpr double feedLine = 42;
constexpr double tankRow = 73;
constexpr double pumpRow = 116;

/// Two pumps that far to either side of `x`, each piped up to the feed line.
void drawTank(PanelKit& kit, const QString& tank, double x, double offset, const QString& name) {
    kit.placard({x, tankRow}, name);
    for (const int pump : {1, 2}) {
        const QString number = QString::number(pump);
        // Pump 1 goes to the left of the tank's centre and pump 2 to the right, on each tank
        // alike.
        const double column = pump == 1 ? x - offset : x + offset;
        kit.pushButton(tank + "_tk_pump" + number, {column, pumpRow}, "PUMP " + number);
        // Starts 35 above the button's centre, at 81, and ends at 43, just below the feed line.
        kit.flowArrow({{column, pumpRow - 35}, {column, feedLine + 1}});
    }
}

void drawFeed(PanelKit& kit) {
    constexpr double engineRow = 16;
    constexpr double apu = 134;
    // The side's sign mirrors the run: it starts 22 from the middle, leaving room for X FEED, and
    // goes out to 166 before turning up to the engine.
    for (const int side : {-1, 1}) {
        const double engine = kit.middle() + side * 166;
        kit.flowArrow(
            {{kit.middle() + side * 22, feedLine}, {engine, feedLine}, {engine, engineRow + 6}});
        kit.placard({engine, engineRow}, side < 0 ? "ENG 1" : "ENG 2");
    }
    // The APU branches off the left half of the feed line.
    kit.flowArrow({{apu, feedLine}, {apu, engineRow + 6}});
    kit.placard({apu, engineRow}, "APU");
}

} // namespace

void drawFuelPanel(Panel& panel) {
    constexpr double wingOffset = 142;
    PanelKit kit(panel, PanelManager::FUEL, {248, 339, 432, 148});
    kit.sideTitles("FUEL", kit.height() / 2);
    drawFeed(kit);
    kit.pushButton("x_feed", {kit.middle(), feedLine}, "X FEED");

    // The outer wing pumps end up 142 + 24 = 166 from the middle, directly below the engine feeds.
    // The centre pumps are spread to 58 so that MODE SEL fits between them.
    drawTank(kit, "l", kit.middle() - wingOffset, 24, "L TK");
    drawTank(kit, "ctr", kit.middle(), 58, "CTR TK");
    drawTank(kit, "r", kit.middle() + wingOffset, 24, "R TK");
    kit.pushButton("mode_sel", {kit.middle(), pumpRow}, "MODE SEL");
    kit.autoBeside({kit.middle(), pumpRow});
}

} // namespace a320
