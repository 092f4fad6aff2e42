/*
 * Draws the hydraulic panel as a diagram: pumps in the lower row feed the GREEN, BLUE and YELLOW
 * boxes above, and the PTU joins green and yellow. Each box is drawn before the lines that reach
 * it, because they take their end points from its edges. The buttons then go on the same columns.
 */
#include "panels/drawings/panel_kit.h"
#include "panels/overhead/centre_panels.h"

namespace a320 {
namespace {

constexpr double ptuRow = 42;
constexpr double blueRow = 54;
// High enough that the AUTO under the guarded blue pump, below the guard's lip, stays on the plate.
constexpr double pumpRow = 106;
// The pump lines start here, at 70, above the placards of the lower row.
constexpr double placardTop = pumpRow - 36;

constexpr double eng1Pump = 56;
constexpr double rat = 126;
constexpr double bluePump = 190;
constexpr double ptu = 256;
constexpr double eng2Pump = 316;
constexpr double yellowPump = 378;

// Returns the box so that the caller can end its lines at the edges instead of repeating the size.
QRectF drawSystem(PanelKit& kit, QPointF at, const QString& name) {
    const QRectF box = centred(at, 44, 14);
    kit.flowBox(box, name);
    return box;
}

void drawFlow(PanelKit& kit) {
    // Green and yellow share this line at 36, which passes above the blue box, whose top is at 45.
    constexpr double mainLine = ptuRow - 6;
    const QRectF green = drawSystem(kit, {eng1Pump, mainLine}, "GREEN");
    kit.flowArrow({{eng1Pump, placardTop}, {eng1Pump, green.bottom() + 1}});

    const QRectF blue = drawSystem(kit, {bluePump, blueRow - 2}, "BLUE");
    kit.flowArrow({{bluePump, placardTop - 2}, {bluePump, blue.bottom() + 1}});
    // The RAT line rises to the middle of the blue box at 52, then turns right and stops 1 short
    // of its left edge at 168.
    kit.flowArrow(
        {{rat, placardTop}, {rat, blue.center().y()}, {blue.left() - 1, blue.center().y()}});

    const QRectF yellow = drawSystem(kit, {yellowPump, mainLine}, "YELLOW");
    kit.flowArrow({{yellowPump, placardTop}, {yellowPump, yellow.bottom() + 1}});
    // Engine pump 2 joins the yellow pump's line at 58, below the box. It has no arrowhead because
    // the flow goes on up the line it meets.
    kit.flowLine({{eng2Pump, placardTop}, {eng2Pump, blueRow + 4}, {yellowPump, blueRow + 4}});

    // The power transfer unit works either way.
    kit.flowArrow({{ptu - 22, mainLine}, {green.right() + 1, mainLine}});
    // The two arrows point outwards from the PTU, one to each box, and each stops 1 short of it.
    kit.flowArrow({{ptu + 33, mainLine}, {yellow.left() - 1, mainLine}});
}

} // namespace

void drawHydPanel(Panel& panel) {
    PanelKit kit(panel, PanelManager::HYD, {248, 351, 432, 148});
    kit.sideTitles("HYD", kit.height() / 2);
    drawFlow(kit);

    kit.pushButton("eng1_pump", {eng1Pump, pumpRow}, "ENG 1 PUMP");
    // setUpHydPanel links this guard by the name guard1, which does not follow the button's name
    // as the blue pump's does.
    kit.guardedRoundButton<PushButtonGuardRed>("rat_man_on", "guard1", {rat, pumpRow},
                                               "RAT MAN ON");
    kit.guardedButton<ButtonGuardGrey>("elec_pump_blue", "elec_pump_blue_guard",
                                       {bluePump, pumpRow}, "ELEC PUMP");
    kit.autoBeside({bluePump + 3, pumpRow});
    kit.pushButton("ptu", {ptu, ptuRow}, "PTU");
    kit.autoBeside({ptu, ptuRow});
    kit.pushButton("eng2_pump", {eng2Pump, pumpRow}, "ENG 2 PUMP");
    kit.pushButton("elec_pump_yellow", {yellowPump, pumpRow}, "ELEC PUMP");
}

} // namespace a320
