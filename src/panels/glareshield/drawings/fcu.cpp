/*
 * Draws the FCU: two amber windows above, and the dials and keys that belong to them below. The
 * columns are shared constants, so that a readout, its dial and its key stay in line when one is
 * moved. Some words in the windows sit on named frames of a graphic, so that a change of frame
 * swaps them together. Controls that overlap depend on the order in which they are placed, the
 * later one lying on top.
 */
#include "controls/drawings/materials.h"
#include "controls/panel_readouts.h"
#include "panels/drawings/panel_kit.h"
#include "panels/glareshield/fcu_panel.h"

namespace a320 {
namespace {

constexpr double legendRow = 21;
constexpr double digitRow = 36;
constexpr double knobRow = 86;
constexpr double keyRow = 124;

constexpr double speed = 62;
constexpr double heading = 128;
constexpr double autopilot = 210;
constexpr double altitude = 298;
constexpr double verticalSpeed = 384;

/// A word of a window that shows on one frame of its graphic.
struct Word {
    // Several words may name the same frame, and then show together.
    const char* frame;
    // Measured from the graphic's own origin, not from the plate's corner.
    QPointF at;
    const char* text;
};

void drawWords(PanelKit& kit, const QString& name, QPointF at, std::initializer_list<Word> words) {
    auto& graphic = kit.place<PanelDisplayObject>(name, at);
    for (const Word& word : words) {
        // Only the first word of a frame adds it; later ones join it. Without the check, the three
        // words of HDG_VS would each add a frame of that name.
        if (!graphic.frameNamed(word.frame))
            graphic.addBlankFrame(word.frame);
        graphic.showOn(graphic.addText(word.at, word.text, art::lcdLegend), {word.frame});
    }
}

PanelDisplayObject& drawDot(PanelKit& kit, const QString& name, QPointF at, double radius = 3.6) {
    auto& dot = kit.place<PanelDisplayObject>(name, at);
    dot.graphics().circle({}, radius, filled(art::lcdAmber));
    return dot;
}

void drawSign(PanelKit& kit, QPointF at) {
    auto& sign = kit.place<PanelDisplayObject>("plus_minus", at);
    sign.addFrame<Sprite>("MINUS").addText({}, "-", art::lcdDigits);
    sign.addFrame<Sprite>("PLUS").addText({}, "+", art::lcdDigits);
}

void drawLateralWindow(PanelKit& kit) {
    kit.window({18, 13, 228, 35});
    drawWords(kit, "spd_mach", {speed, legendRow},
              {{"SPD", {-22, 0}, "SPD"}, {"MACH", {2, 0}, "MACH"}});
    kit.place<FcuPanelDisplay>("spd", {speed - 10, digitRow});
    // Small and 5.5 below the middle of the digits, it sits like a decimal point, and it starts
    // hidden.
    drawDot(kit, "mach_dot", {speed - 17, digitRow + 5.5}, 1.2).hide();
    drawDot(kit, "spd_dot", {speed + 16, digitRow});

    drawWords(kit, "hdg_trk", {heading, legendRow},
              {{"HDG", {-18, 0}, "HDG"}, {"TRK", {1, 0}, "TRK"}});
    kit.placard({heading + 21, legendRow}, "LAT", art::lcdLegend);
    kit.place<FcuPanelDisplay>("hdg", {heading - 5, digitRow});
    drawDot(kit, "hdg_dot", {heading + 21, digitRow});
}

void drawVerticalWindow(PanelKit& kit) {
    constexpr double levelChange = 341;
    kit.window({258, 13, 158, 35});
    kit.placard({altitude - 4, legendRow}, "ALT", art::lcdLegend);
    kit.placard({levelChange, legendRow}, "LVL/CH", art::lcdLegend);
    // Draws the two mirrored lines beside LVL/CH: from 358 to 371 on the right and from 324 to 311
    // on the left, each with its outer end turned down by 3.
    for (const int side : {-1, 1})
        kit.paint().polyline({{levelChange + side * 17, legendRow},
                              {levelChange + side * 30, legendRow},
                              {levelChange + side * 30, legendRow + 3}},
                             stroked(art::lcdAmber, 0.9));
    kit.place<FcuPanelDisplay>("alt", {altitude - 1, digitRow});
    drawDot(kit, "alt_dot", {levelChange - 3, digitRow});
    drawSign(kit, {verticalSpeed - 26, digitRow});
    kit.place<FcuPanelDisplay>("vs", {verticalSpeed + 2, digitRow});
}

// The reference shows in the middle of the unit, and again over the vertical speed.
void drawReference(PanelKit& kit) {
    // Words are placed from the graphic's origin in the autopilot column, so this offset of 384 -
    // 210 = 174 carries some of them into the vertical window. V/S lands at x 382 and FPA at 402.
    // Being one graphic, both places change with a single frame.
    constexpr double overVerticalSpeed = verticalSpeed - autopilot;
    drawWords(kit, "hdg_vs_trk_fpa", {autopilot, legendRow},
              {{"HDG_VS", {-15, 4}, "HDG"},
               {"HDG_VS", {15, 4}, "V/S"},
               {"HDG_VS", {overVerticalSpeed - 2, 0}, "V/S"},
               {"TRK_FPA", {-15, 16}, "TRK"},
               {"TRK_FPA", {15, 16}, "FPA"},
               {"TRK_FPA", {overVerticalSpeed + 18, 0}, "FPA"}});
    const QPointF button(autopilot, 64);
    kit.smallButton("hdg_trk1", button);
    kit.placard(button - QPointF(14, 0), "HDG\nTRK", art::smallPlacard.right());
    kit.placard(button + QPointF(14, 0), "V/S\nFPA", art::smallPlacard.left());
}

// Only the part above the altitude knob counts as its face, so that the two do not share presses.
void drawAltitudeCollar(Clip& collar) {
    // The strip reaches from 33 to 17 above the centre, and so takes in the places of the 100 and
    // 1000 placards, which let presses through.
    collar.graphics().rect({-24, -33, 48, 16}, hitArea());
    // The pointer is a child of its own so that it can be turned to a step while the strip stays
    // where it is.
    collar.add<Clip>("btn")
        .graphics()
        .polygon({{-5, -17}, {0, -24}, {5, -17}}, material::blackPlastic())
        .circle({}, 18.5, material::blackPlastic())
        .line({0, -16}, {0, -22}, stroked(material::lettering, 1.3));
}

void drawKnobs(PanelKit& kit) {
    kit.smallButton("mech", {24, knobRow}, "SPD\nMACH");
    kit.place<RotaryDial9>("spd_selector", {speed + 2, knobRow});
    kit.place<RotaryDial9>("hdg_selector", {heading, knobRow});

    // The collar and the dial share this centre. The collar is placed first, so that the dial lies
    // over it and leaves only its rim and pointer in view.
    const QPointF altitudeKnob(altitude - 4, knobRow);
    kit.place<AngularRotarySelector>("altitude_units_selector", altitudeKnob, drawAltitudeCollar)
        .child("btn")
        .setRotation(altitudeStepAngle);
    kit.placard(altitudeKnob + QPointF(-16, -28), "100", art::smallPlacard);
    kit.placard(altitudeKnob + QPointF(16, -28), "1000", art::smallPlacard);
    kit.place<RotaryDial9>("alt_selector", altitudeKnob);
    kit.smallButton("metric_alt", {339, knobRow + 4}, "METRIC\nALT");
}

void drawVerticalSpeedKnob(PanelKit& kit, QPointF at) {
    constexpr double arrow = 19.5;
    kit.place<RotaryDial9>("vs_selector", at);
    // Angles run clockwise from twelve o'clock, so this arc bulges to the left, centred on nine
    // o'clock at -90.
    kit.paint().arc(at, arrow, -135, -45, stroked(art::placardWhite, 1));
    // One arrowhead for each end of the arc. For the upper one the tip is at -32 degrees and the
    // base at -47, 2 degrees inside the arc's end at -45, so that no gap shows between them.
    for (const int sense : {-1, 1})
        kit.paint().polygon({polar(at, arrow, -90 + sense * 58),
                             polar(at, arrow + 2.2, -90 + sense * 43),
                             polar(at, arrow - 2.2, -90 + sense * 43)},
                            filled(art::placardWhite));
    kit.placard(at + QPointF(-2, -21), "UP", art::smallPlacard);
    kit.placard(at + QPointF(-2, 21), "DN", art::smallPlacard);
    kit.placard(at + QPointF(31, 0), "PUSH\nTO\nLEVEL\nOFF", art::smallPlacard);
}

void drawKeys(PanelKit& kit) {
    // The two autopilot keys stand 31 above the row, 21 to either side of their column, which
    // leaves the row itself to "athr".
    constexpr std::pair<const char*, QPointF> keys[] = {
        {"loc", {heading, keyRow}},
        {"ap1", {autopilot - 21, keyRow - 31}},
        {"ap2", {autopilot + 21, keyRow - 31}},
        {"athr", {autopilot, keyRow}},
        {"exped", {altitude - 4, keyRow}},
        {"appr", {verticalSpeed - 1, keyRow}},
    };
    for (const auto& [name, at] : keys)
        kit.place<TripleGreenLinesTxtButton>(name, at);
}

} // namespace

void drawFcuPanel(Panel& panel) {
    PanelKit kit(panel, PanelManager::FCU, {248, 407, 432, 146});
    drawLateralWindow(kit);
    drawVerticalWindow(kit);
    drawReference(kit);
    drawKnobs(kit);
    drawVerticalSpeedKnob(kit, {verticalSpeed - 1, knobRow - 3});
    drawKeys(kit);
    // The lines stand at 162 and 258. They start at 55 because the windows reach down to 48.
    for (const double x : {autopilot - 48, autopilot + 48})
        kit.divider({x, 55}, {x, kit.height() - 8});
}

} // namespace a320
