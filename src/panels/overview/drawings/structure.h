#pragma once

#include "stage/sprite.h"

namespace a320::overview {

/// The windows, linings and consoles in which the panels sit.
void drawStructure(Shape& shape);

/// The six screens' frames and the standby instruments, as they look from the back of the cockpit.
void drawInstruments(Shape& shape);

/// How far a screen's glass lies inside its frame.
inline constexpr double glassInset = 3.5;

/// Where the picture of a big screen lies in the overview.
struct ScreenPlace {
    const char* name;
    QRectF glass;
};

/// The captain's PFD and ND, the first officer's, then the EWD and the SD.
std::vector<ScreenPlace> screenPlaces();

} // namespace a320::overview
