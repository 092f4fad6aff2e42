/*
 * Draws the engine page and, on each onCreate(), puts the dials in its table back to a fixed start
 * value for each engine.
 */
#include "displays/pages/engine_display.h"

#include "displays/drawings/engine_page.h"
#include "displays/gauges/rotary_pointer.h"

namespace a320 {
namespace {

struct StartValue {
    const char* gauge;
    double engine1;
    double engine2;
};

constexpr StartValue startValues[] = {
    {"OIL_QUANTITY", 0.5, 20},  {"OIL_PRESSURE", 0.5, 13}, {"N1_VIBRATION", 0.1, 140},
    {"N2_VIBRATION", 0.1, 140}, {"OIL_TEMP", 1, 140},
};

} // namespace

EngineDisplay::EngineDisplay(AircraftVariant variant) {
    drawEnginePage(*this, variant);
}

void EngineDisplay::onCreate() {
    for (const auto& [gauge, engine1, engine2] : startValues) {
        // ENG1_OIL_PRESSURE gets 0.5 and ENG2_OIL_PRESSURE 13, so a gauge added to the table needs
        // a drawn child under both prefixes.
        child<RotaryPointer>(QString("ENG1_") + gauge).setValue(engine1);
        child<RotaryPointer>(QString("ENG2_") + gauge).setValue(engine2);
    }
}

} // namespace a320
