#include "controls/drawings/materials.h"
#include "controls/inert_control.h"
#include "panels/drawings/panel_kit.h"
#include "panels/overhead/side_panels.h"

namespace a320 {
namespace {

constexpr double windowRow = 35;
constexpr double selectorRow = 114;
constexpr double lightRow = 180;
constexpr double modeRow = 238;
constexpr double airDataRow = 292;

void drawOnBatteryLight(PanelKit& kit, QPointF at) {
    drawKeyCap(kit.paint(), centred(at, 44, 22));
    kit.placard(at, "ON BAT", material::legend.in(unlitLegend));
}

void drawDisplaySelectors(PanelKit& kit) {
    const QPointF data(64, selectorRow);
    kit.bracket(16, 178, 58, "DISPLAY");
    kit.knob<RotaryDial1>(
        "data1", data, "DATA",
        {{-67, "TEST"}, {-45, "TK/GS"}, {-17, "PPOS"}, {16, "WIND"}, {40}, {65, "STS"}}, 65);
    // On its own mark it would run into WIND.
    kit.placard(data + QPointF(27, -20), "HDG", art::smallPlacard);
    // The selector reads the systems as they sit on the panel, 1 3 2; its stops keep their
    // numbers in the order they are turned through.
    kit.knob<AngularRotarySelector2>("sys", {152, selectorRow}, "SYS",
                                     {{310, "OFF"}, {335, "1"}, {0, "3"}, {27, "2"}}, 310);
}

void drawKeypad(PanelKit& kit, QPointF firstKey) {
    constexpr const char* keys[][3] = {
        {"1", "N 2", "3"}, {"W 4", "H 5", "E 6"}, {"7", "S 8", "9"}, {"ENT", "0", "CLR"}};
    constexpr QSizeF pitch(28, 22);
    QPointF at = firstKey;
    for (const auto& row : keys) {
        // No drill types on it, so a press on a key shows the marker.
        for (const char* key : row) {
            kit.place<InertControl>({}, at, [&](Clip& cap) {
                drawKeyCap(cap.graphics(), centred({}, pitch.width() - 2, pitch.height() - 2));
                cap.addText({}, key, art::placard);
            });
            at.rx() += pitch.width();
        }
        at = {firstKey.x(), at.y() + pitch.height()};
    }
}

void drawUnit(PanelKit& kit, const QString& number, double x) {
    kit.pushButton("ir" + number, {x, lightRow}, "IR " + number);
    kit.knob<AngularRotarySelector1>("ir" + number + "_selector", {x, modeRow}, {},
                                     {{-45, "OFF"}, {0, "NAV"}, {45, "ATT"}});
    kit.pushButton("adr" + number, {x, airDataRow}, "ADR " + number);
}

} // namespace

void drawAdirsPanel(Panel& panel) {
    PanelKit kit(panel, PanelManager::ADIRS, sidePlate(322));
    kit.title({kit.middle(), 12}, "ADIRS");
    kit.window(centred({118, windowRow}, 204, 22));
    drawOnBatteryLight(kit, {252, windowRow});
    drawDisplaySelectors(kit);
    drawKeypad(kit, {205, 64});

    // The third unit stands by between the captain's and the first officer's.
    kit.divider({14, 145}, {kit.width() - 14, 145});
    drawUnit(kit, "1", 57);
    drawUnit(kit, "3", kit.middle());
    drawUnit(kit, "2", 233);
}

} // namespace a320
