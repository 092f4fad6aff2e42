/*
 * Sets up the FCU's keys, its four knobs, the collar that chooses the altitude step, and the four
 * readout windows.
 */
#include "panels/glareshield/fcu_panel.h"

#include "controls/panel_readouts.h"

namespace a320 {

void setUpFcuPanel(Panel& panel) {
    setUpKeys(panel, {{"loc", "LOC"},
                      {"ap1", "AP1"},
                      {"ap2", "AP2"},
                      {"athr", "A/THR"},
                      {"exped", "EXPED"},
                      {"appr", "APPR"}});
    for (const char* knob : {"spd_selector", "hdg_selector", "alt_selector", "vs_selector"})
        setUpSpinner(panel, knob);
    // Two stops, at -30 and 30 degrees, with no middle position.
    setUpSelector(panel, "altitude_units_selector", {-altitudeStepAngle, altitudeStepAngle});

    constexpr std::pair<const char*, int> windows[] = {
        {"spd", 3}, {"hdg", 3}, {"alt", 5}, {"vs", 4}};
    // Altitude gets the longest field, 5 characters, and vertical speed 4. Each window starts with
    // its text cleared.
    for (const auto& [name, length] : windows) {
        auto& window = panel.child<FcuPanelDisplay>(name);
        window.fieldLength = length;
        window.setText({});
    }
}

} // namespace a320
