/*
 * Draws the STATUS page and shows its normal text only while nothing has been written since the
 * last reset, which the ECAM text reports through a callback set in the constructor.
 */
#include "displays/pages/status_display.h"

#include "displays/drawings/ecam_columns.h"
#include "displays/gauges/ecam_text.h"

namespace a320 {

StatusDisplay::StatusDisplay() : statusText_(drawStatusPage(*this)) {
    statusText_.onData = [this] { setHasData(true); };
    statusText_.onOverflow = [this](bool overflowing) {
        findDescendant("green_arrow")->setVisible(overflowing);
    };
}

void StatusDisplay::onCreate() {
    setHasData(false);
    statusText_.resetAllEcamContent();
}

void StatusDisplay::setHasData(bool hasData) {
    isHasData_ = hasData;
    statusText_.txt_normal.setVisible(!hasData);
}

} // namespace a320
