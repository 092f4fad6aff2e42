#pragma once

#include "stage/clip.h"

namespace a320 {

/// A short message of the drill. Its frames say who speaks: 1 a note, 2 the pilot flying, 3 the
/// pilot monitoring, 4 air traffic control, 5 the cabin and 6 a caution.
class InfoBox : public Clip {
public:
    /// Its origin is its lower left corner: it grows upwards to hold its text.
    InfoBox();

    /// Stands on the other box while that one shows, and in its place while it does not. The two
    /// take the first form in which they fit their room, the lower one standing at its place now.
    void restOn(InfoBox& lower);

    void initInfoFrame(int frame) { gotoAndStop(frame); }
    void initInfoText(const QString& text);

private:
    static constexpr EventType WRITTEN = "written";

    void settleOn(InfoBox& lower);

    QPointer<InfoBox> lower_;
    double foot_ = 0;
};

} // namespace a320
