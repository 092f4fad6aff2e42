#pragma once

#include "core/lifecycle.h"

namespace a320 {

class DisplayManager;

/// A primary flight display. It passes what its tapes show on to its pilot's air data.
class PfdDisplay : public Display {
public:
    explicit PfdDisplay(DisplayManager& displays);

    /// Puts the altitude and the vertical speed to zero. All else stays as the last drill left it.
    void onCreate() override;

    double math_IAS() const;
    double math_ALT() const;

private:
    void eventDispatch(const Event& event);

    DisplayManager& displays_;
};

} // namespace a320
