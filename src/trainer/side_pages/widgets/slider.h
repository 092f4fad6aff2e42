#pragma once

#include "stage/clip.h"

namespace a320 {

/// A knob on a track with eight stops.
class Slider : public Clip {
public:
    explicit Slider(double stopPitch);

    /// Back to the first stop, with an empty fill.
    void sliderReset();

private:
    void onTrackPress();
    void onKnobPress();
    void onRelease();
    double snapped(double x) const;

    Sprite* knob_ = nullptr;
    Sprite* track_ = nullptr;
    Sprite* fillArea_ = nullptr;
    std::vector<double> stops_{0};
    QRectF dragBounds_;
};

} // namespace a320
