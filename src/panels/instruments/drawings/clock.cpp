/*
 * Lays out the clock plate in three rows, for the chronometer, UTC and elapsed time, each with a
 * window on the common axis and its controls beside it. The text fields placed in the UTC window
 * are the ones ClockPanel::showTime writes to.
 */
#include "panels/drawings/panel_kit.h"
#include "panels/instruments/clock_panel.h"

namespace a320 {
namespace {

constexpr double axis = 92;
constexpr double chronoRow = 42;
constexpr double utcRow = 94;
constexpr double elapsedRow = 146;
constexpr double selectors = 160;

const TextFormat digits = art::lcdDigits.sized(19).in(0xF2F6EC);

void drawWindow(PanelKit& kit, double row, double width, const QString& name) {
    // The window is 28 high, so the name is set from 14 above the row, at the window's top edge.
    kit.window(centred({axis, row}, width, 28));
    kit.placardAbove({axis, row - 14}, name);
}

void drawUtc(PanelKit& kit) {
    drawWindow(kit, utcRow, 92, "UTC");
    // The CLOCK_ names must match those in showTime. The window runs from 46 to 138, with the
    // hours at 64, the minutes at 95 and the smaller seconds at 122.
    kit.place<TextField>("CLOCK_HOURS", {axis - 28, utcRow}, digits, "12");
    kit.placard({axis - 12.5, utcRow - 1}, ":", digits);
    kit.place<TextField>("CLOCK_MINUTES", {axis + 3, utcRow}, digits, "00");
    kit.place<TextField>("CLOCK_SECONDS", {axis + 30, utcRow + 2}, digits.sized(14), "00");
}

} // namespace

void drawClockPanel(Panel& panel) {
    PanelKit kit(panel, PanelManager::CLOCK, {480, 338, 200, 182});
    drawWindow(kit, chronoRow, 70, "CHR");
    kit.smallButton("rst", {28, chronoRow}, "RST");
    kit.smallButton("chr", {selectors, chronoRow}, "CHR");

    drawUtc(kit);
    kit.smallButton("date", {25, utcRow}, "DATE");
    // The last figure is the angle of the GPS mark; the ET knob below likewise gets 90, its STP
    // mark.
    kit.knob<RotaryDial5>("utc_selector", {selectors - 4, utcRow}, {},
                          {{40, "GPS"}, {90, "INT"}, {140, "SET"}}, 40);

    drawWindow(kit, elapsedRow, 70, "ET");
    kit.knob<RotaryDial5>("et_selector", {selectors - 4, elapsedRow}, {},
                          {{40, "RUN"}, {90, "STP"}, {140, "RST"}}, 90);
}

} // namespace a320
