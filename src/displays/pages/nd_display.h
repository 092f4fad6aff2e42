#pragma once

#include "core/lifecycle.h"

namespace a320 {

class DisplayManager;

/// A navigation display. Its frames are its modes: ARC, ROSE_NAV, ROSE_VOR, ROSE_ILS and PLAN.
///
/// The time at the waypoint flown to follows the UTC clock and its pilot's ground speed.
class NdDisplay : public Display {
public:
    explicit NdDisplay(DisplayManager& displays);

    void onCreate() override;

private:
    void showEta();

    DisplayManager& displays_;
    Timer clock_;
};

} // namespace a320
