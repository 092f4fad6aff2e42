/*
 * Draws each system page once, in its constructor, and gives the dials of some pages fixed start
 * values when onCreate runs. The pages hold no state of their own: a dial is looked up by name
 * among the children that the drawing function made, so a name here has to match the one in the
 * drawing. A page without an onCreate here is only drawn, and nothing in this code sets its dials.
 */
#include "displays/pages/synoptic_displays.h"

#include "displays/drawings/synoptic_pages.h"
#include "displays/gauges/rotary_pointer.h"

namespace a320 {
namespace {

struct StartValue {
    const char* dial;
    double value;
};

// Each name has to belong to a RotaryPointer of the page, as the value goes through that type's
// setValue.
void start(const Display& page, std::initializer_list<StartValue> starts) {
    for (const auto& [dial, value] : starts)
        page.child<RotaryPointer>(dial).setValue(value);
}

} // namespace

ApuDisplay::ApuDisplay() {
    drawApuPage(*this);
}

void ApuDisplay::onCreate() {
    start(*this, {{"N1_gauge", 1},
                  {"EGT_gauge", 1},
                  {"APU_GEN_LOAD", 1},
                  {"APU_GEN_VOLTAGE", 1},
                  {"APU_GEN_FREQUENCY", 1}});
}

BleedDisplay::BleedDisplay() {
    drawBleedPage(*this);
}

void BleedDisplay::onCreate() {
    start(*this, {{"PACK1_OUTLET_TEMP", 1},
                  {"PACK2_OUTLET_TEMP", 1},
                  {"PACK1_COMPRESSOR_OUTLET_TEMP", 1},
                  {"PACK2_COMPRESSOR_OUTLET_TEMP", 1},
                  {"ENG1_PRECOOLER_PR", 1},
                  {"ENG2_PRECOOLER_PR", 1},
                  {"ENG1_PRECOOLER_TEMP", 1},
                  {"ENG2_PRECOOLER_TEMP", 1}});
}

CondDisplay::CondDisplay() {
    drawCondPage(*this);
}

CruiseDisplay::CruiseDisplay() {
    drawCruisePage(*this);
}

void CruiseDisplay::onCreate() {
    start(*this, {{"ENG1_N1_VIBRATION", 0.1},
                  {"ENG2_N1_VIBRATION", 5},
                  {"ENG1_N2_VIBRATION", 0.1},
                  {"ENG2_N2_VIBRATION", 5}});
}

DoorDisplay::DoorDisplay() {
    drawDoorPage(*this);
}

ElecDisplay::ElecDisplay() {
    drawElecPage(*this);
}

void ElecDisplay::onCreate() {
    start(*this, {{"GEN1_LOAD", 1},
                  {"GEN1_VOLTAGE", 50},
                  {"GEN2_VOLTAGE", 1},
                  {"GEN2_FREQUENCY", 100},
                  {"APU_GEN_LOAD", 150},
                  {"APU_GEN_FREQUENCY", 1}});
}

FctlDisplay::FctlDisplay() {
    drawFctlPage(*this);
}

// The variant shapes the drawing and is not kept, so a page stays with the variant it was built
// for.
FuelDisplay::FuelDisplay(AircraftVariant variant) {
    drawFuelPage(*this, variant);
}

HydDisplay::HydDisplay() {
    drawHydPage(*this);
}

void HydDisplay::onCreate() {
    start(*this, {{"G_text", 50}, {"B_text", 1450}, {"Y_text", 500}});
}

PressDisplay::PressDisplay() {
    drawPressPage(*this);
}

void PressDisplay::onCreate() {
    start(
        *this,
        {{"CABIN_PSI", 0.1}, {"CABIN_VS", 100}, {"CABIN_ALT", 0.1}, {"OUTFLOW_VALVE_POSITION", 1}});
}

// As with the fuel page, the variant matters only while drawing.
WheelDisplay::WheelDisplay(AircraftVariant variant) {
    drawWheelPage(*this, variant);
}

void WheelDisplay::onCreate() {
    start(*this, {{"LEFT_INNER_WHEEL_TEMP", 300}, {"RIGHT_OUTER_WHEEL_TEMP", 300}});
}

} // namespace a320
