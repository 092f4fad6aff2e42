#include "displays/pages/synoptic_displays.h"

#include "displays/drawings/synoptic_pages.h"
#include "displays/gauges/rotary_pointer.h"

namespace a320 {
namespace {

enum Showing { NeedleToo, DigitsOnly };

constexpr std::nullopt_t unchanged = std::nullopt;

struct StartValue {
    const char* dial;
    std::optional<double> value;
    Showing showing = NeedleToo;
};

void start(const Display& page, std::initializer_list<StartValue> starts) {
    for (const auto& [name, value, showing] : starts) {
        auto& dial = page.child<RotaryPointer>(name);
        if (value)
            dial.setValue(*value);
        if (showing == DigitsOnly)
            dial.child("pointer0").hide();
    }
}

} // namespace

ApuDisplay::ApuDisplay() {
    drawApuPage(*this);
}

void ApuDisplay::onCreate() {
    start(*this, {{"N1_gauge", 1},
                  {"EGT_gauge", 1},
                  {"APU_GEN_LOAD", 1, DigitsOnly},
                  {"APU_GEN_VOLTAGE", 1, DigitsOnly},
                  {"APU_GEN_FREQUENCY", 1, DigitsOnly}});
}

BleedDisplay::BleedDisplay() {
    drawBleedPage(*this);
}

void BleedDisplay::onCreate() {
    start(*this, {{"PACK1_OUTLET_TEMP", 1, DigitsOnly},
                  {"PACK2_OUTLET_TEMP", 1, DigitsOnly},
                  {"PACK1_COMPRESSOR_OUTLET_TEMP", 1, DigitsOnly},
                  {"PACK2_COMPRESSOR_OUTLET_TEMP", 1, DigitsOnly},
                  {"ENG1_PRECOOLER_PR", 1, DigitsOnly},
                  {"ENG2_PRECOOLER_PR", 1, DigitsOnly},
                  {"ENG1_PRECOOLER_TEMP", 1, DigitsOnly},
                  {"ENG2_PRECOOLER_TEMP", 1, DigitsOnly}});
}

CondDisplay::CondDisplay() {
    drawCondPage(*this);
}

CruiseDisplay::CruiseDisplay() {
    drawCruisePage(*this);
}

void CruiseDisplay::onCreate() {
    start(*this, {{"ENG1_N1_VIBRATION", 0.1, DigitsOnly},
                  {"ENG2_N1_VIBRATION", 5, DigitsOnly},
                  {"ENG1_N2_VIBRATION", 0.1, DigitsOnly},
                  {"ENG2_N2_VIBRATION", 5, DigitsOnly}});
}

DoorDisplay::DoorDisplay() {
    drawDoorPage(*this);
}

ElecDisplay::ElecDisplay() {
    drawElecPage(*this);
}

void ElecDisplay::onCreate() {
    start(*this, {{"GEN1_LOAD", 1, DigitsOnly},
                  {"GEN1_VOLTAGE", 50, DigitsOnly},
                  {"GEN1_FREQUENCY", unchanged, DigitsOnly},
                  {"GEN2_LOAD", unchanged, DigitsOnly},
                  {"GEN2_VOLTAGE", 1, DigitsOnly},
                  {"GEN2_FREQUENCY", 100, DigitsOnly},
                  {"APU_GEN_LOAD", 150, DigitsOnly},
                  {"APU_GEN_VOLTAGE", unchanged, DigitsOnly},
                  {"APU_GEN_FREQUENCY", 1, DigitsOnly}});
}

FctlDisplay::FctlDisplay() {
    drawFctlPage(*this);
}

FuelDisplay::FuelDisplay(AircraftVariant variant) {
    drawFuelPage(*this, variant);
}

HydDisplay::HydDisplay() {
    drawHydPage(*this);
}

void HydDisplay::onCreate() {
    start(*this,
          {{"G_text", 50, DigitsOnly}, {"B_text", 1450, DigitsOnly}, {"Y_text", 500, DigitsOnly}});
}

PressDisplay::PressDisplay() {
    drawPressPage(*this);
}

void PressDisplay::onCreate() {
    start(
        *this,
        {{"CABIN_PSI", 0.1}, {"CABIN_VS", 100}, {"CABIN_ALT", 0.1}, {"OUTFLOW_VALVE_POSITION", 1}});
}

WheelDisplay::WheelDisplay(AircraftVariant variant) {
    drawWheelPage(*this, variant);
}

void WheelDisplay::onCreate() {
    start(*this, {{"LEFT_OUTER_WHEEL_TEMP", unchanged, DigitsOnly},
                  {"LEFT_INNER_WHEEL_TEMP", 300, DigitsOnly},
                  {"RIGHT_INNER_WHEEL_TEMP", unchanged, DigitsOnly},
                  {"RIGHT_OUTER_WHEEL_TEMP", 300, DigitsOnly}});
}

} // namespace a320
