#pragma once

#include "core/lifecycle.h"
#include "displays/drawings/nd.h"

namespace a320 {

/// A navigation display. Its frames are its modes: ARC, ROSE_NAV, ROSE_VOR, ROSE_ILS and PLAN.
class NdDisplay : public Display {
public:
    NdDisplay() { nd::drawPage(*this); }
};

} // namespace a320
