#pragma once

#include "displays/screen_commands.h"
#include "stage/clip.h"
#include "stage/tweens.h"

namespace a320 {

/// The index of a hydraulic reservoir. Its position is the quantity in percent, without limits.
class HydQuantityGauge : public Clip, public IPosition {
public:
    static constexpr double emptyY = 273;
    static constexpr double fullY = 216;

    static constexpr double yOf(double percent) {
        return emptyY + percent / 100 * (fullY - emptyY);
    }

    /// `contents` is drawn full, upwards from its origin, and is stretched to follow the index.
    HydQuantityGauge(DisplayObject& contents, double percent);

    /// Starts at once, whatever the command's delay. What is not a number is ignored.
    void setPosition(const XmlData& row) override;

private:
    void fillToIndex();

    DisplayObject& contents_;
    Tween tween_;
};

} // namespace a320
