/*
 * Wires up one pilot's EFIS controls: the five overlay keys share a group in which at most one is
 * lit, FD starts lit, and pressing the barometric knob swaps its readout between STD and QNH. The
 * constructor does the drawing, and configureControls then looks the drawn children up by name, so
 * it has to run afterwards.
 */
#include "panels/glareshield/efis_panel.h"

#include "controls/rotary_selector.h"
#include "displays/lcd_display.h"
#include "panels/set_up.h"

namespace a320 {

EfisPanel::EfisPanel(PanelContext& context, Pilot pilot) : Panel(context) {
    drawEfisPanel(*this, pilot);
}

void EfisPanel::configureControls() {
    setUpKeys(*this, {{"cstr", "CSTR"},
                      {"wpt", "WPT"},
                      {"vord", "VOR .D"},
                      {"ndb", "NDB"},
                      {"arpt", "ARPT"},
                      {"fd", "FD"},
                      {"ls", "LS"}});
    for (const char* key : {"cstr", "wpt", "vord", "ndb", "arpt"})
        overlayKeys_.add(child<PushButton>(key));
    // CSTR starts out current, so the first accepted press on it puts it out and leaves no overlay
    // selected.
    overlayKeys_.makeCurrent(child<PushButton>("cstr"));
    child<PushButton>("fd").selectOn();

    setUpSelector(*this, "nd_mode", {270, 315, 360, 45, 90});
    setUpSelector(*this, "nd_range", {270, 305, 360, 45, 90, 135});
    setUpSpinner(*this, "qnhSelector")
        .setLinkedDisplay(&child<LcdDisplay>("pressureSettingDisplay"));
    child("qnh_std").on(Pointer::Down, this, &EfisPanel::onStandardPressed);
}

void EfisPanel::onStandardPressed() {
    if (!child<PushButton>("qnh_std").accessible())
        return;
    auto& readout = child<LcdDisplay>("pressureSettingDisplay");
    // A label other than STD leads to STD, so the first accepted press goes there unless the
    // readout already shows it.
    readout.gotoAndStop(readout.currentLabel() == u"STD" ? "QNH" : "STD");
}

} // namespace a320
