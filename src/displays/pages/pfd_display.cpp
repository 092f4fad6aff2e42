#include "displays/pages/pfd_display.h"

#include "core/event_dispatch.h"
#include "displays/display_manager.h"
#include "displays/drawings/pfd.h"
#include "displays/gauges/altimeter_tape.h"
#include "displays/gauges/pfd_speed_tape_gauge.h"
#include "displays/gauges/pfd_vsi_gauge.h"

namespace a320 {

PfdDisplay::PfdDisplay(DisplayManager& displays) : displays_(displays) {
    pfd::drawPage(*this, displays.variant());
}

void PfdDisplay::onCreate() {
    Display::onCreate();
    on(EventDispatch::IAS_POSITION_UPDATE_EVENT, this, &PfdDisplay::eventDispatch);
    on(EventDispatch::ALT_POSITION_UPDATE_EVENT, this, &PfdDisplay::eventDispatch);
    auto& vsi = child<PfdVSIGauge>("vsi");
    vsi.onCreate();
    vsi.setValue(0);
    // A selection of the last run is no selection of this one.
    child<AltimeterTapeMarker>("altitude_marker_number").rest();
    auto& altimeter = child<AltimeterTape>("altimeter_tape");
    altimeter.setAltPosition(0);
    altimeter.setAltitudeMarker(0);
    // The tapes report only when they move, and the altitude has just been put back without a
    // report: the air data starts from what the tapes show.
    if (AirData* airData = sideAirData()) {
        airData->setIAS(math_IAS());
        airData->setALT(math_ALT());
    }
}

double PfdDisplay::math_IAS() const {
    return child<PfdSpeedTapeGauge>("speed_tape").speedTapeIAS();
}

double PfdDisplay::math_ALT() const {
    return child<AltimeterTape>("altimeter_tape").getCurrentPosition();
}

AirData* PfdDisplay::sideAirData() const {
    const QString id = name().toUpper();
    if (id == DisplayManager::CAPT_PFD)
        return &displays_.mathCapt;
    if (id == DisplayManager::FO_PFD)
        return &displays_.mathFo;
    return nullptr;
}

void PfdDisplay::eventDispatch(const Event& event) {
    AirData* airData = sideAirData();
    if (!airData)
        return;
    if (event.type == EventDispatch::IAS_POSITION_UPDATE_EVENT)
        airData->setIAS(math_IAS());
    else
        airData->setALT(math_ALT());
}

} // namespace a320
