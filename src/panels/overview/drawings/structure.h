#pragma once

#include "stage/sprite.h"

namespace a320::overview {

/// The windows, linings and consoles in which the panels sit.
void drawStructure(Shape& shape);

/// The six screens and the standby instruments, as they look from the back of the cockpit.
void drawInstruments(Shape& shape);

} // namespace a320::overview
