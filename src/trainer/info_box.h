#pragma once

#include "stage/clip.h"

namespace a320 {

/// A short message of the drill. Its frames say who speaks: 1 a note, 2 the pilot flying, 3 the
/// pilot monitoring, 4 air traffic control, 5 the cabin and 6 a caution.
class InfoBox : public Clip {
public:
    /// Two boxes that meet at their origins grow apart, and so never overlap.
    enum Growth { Upwards, Downwards };

    explicit InfoBox(Growth growth);

    void initInfoFrame(int frame) { gotoAndStop(frame); }
    void initInfoText(const QString& text);

private:
    Growth growth_;
};

} // namespace a320
