/*
 * Draws the engine and warning page and puts it into its start state on each onCreate(), with
 * engine 1 near zero and engine 2 at an N1 of 103.5. The same steps run for both engines, and the
 * text area is emptied after them.
 */
#include "displays/pages/ewd_display.h"

#include "displays/drawings/ewd.h"
#include "displays/gauges/ecam_text.h"
#include "displays/gauges/rotary_pointer.h"

namespace a320 {
namespace {

struct StartValues {
    const char* engine;
    double n1;
    double egt;
    double n2;
    double fuelFlow;
};

constexpr StartValues startValues[] = {{"eng1", 0.1, 1, 0.1, 20}, {"eng2", 103.5, 725, 0.1, 20}};

} // namespace

EwdDisplay::EwdDisplay(AircraftVariant variant) {
    drawEwd(*this, variant);
    // The arrow tells of lines that the columns have no room for.
    child<EcamText>("ecamText").onOverflow = [this](bool overflowing) {
        findDescendant("green_arrow")->setVisible(overflowing);
    };
}

void EwdDisplay::onCreate() {
    for (const StartValues& start : startValues) {
        const QString engine = start.engine;
        auto& n1 = child<EngineN1Gauge>(engine + "_n1_gauge");
        // Switching the engine on binds the gauge's parts; a value set before that would be
        // recorded but not shown.
        n1.setEngineOn(true);
        n1.setValue(start.n1);
        auto& egt = child<RotaryPointer>(engine + "_egt_gauge");
        // restAmberLimit() turns this line, so the line is handed over first. The value comes
        // last, because setValue() picks its colour from the restored bands.
        egt.setAmberPointObject(&egt.child("amber_line"));
        // A limit that the last run moved is not this run's.
        egt.restAmberLimit();
        egt.setValue(start.egt);
        child<RotaryPointer>(engine + "_n2").setValue(start.n2);
        child<RotaryPointer>(engine + "_FUEL_FLOW").setValue(start.fuelFlow);
    }
    auto& ecamText = child<EcamText>("ecamText");
    ecamText.txt_normal.hide();
    ecamText.resetAllEcamContent();
}

} // namespace a320
