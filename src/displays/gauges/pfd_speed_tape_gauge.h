#pragma once

#include "displays/screen_commands.h"
#include "stage/clip.h"

namespace a320 {

class CulledSprite;

/// The mark of the next flap setting's limit speed.
class VfeNextGraphic_467 : public Clip {
public:
    VfeNextGraphic_467();
};

/// The airspeed tape with the bug and the speed bands that ride on it.
///
/// It reports every movement to its parent, the PFD, and gives way to the PFD's still `speed_tp`
/// at the foot of its scale.
class PfdSpeedTapeGauge : public Sprite, public IPosition, public IGoToFrame {
public:
    PfdSpeedTapeGauge();

    /// Moves the tape or the mark that the row names, to a speed in knots. Nothing waits.
    void setPosition(const XmlData& row) override;
    /// The frame is the speed bug's.
    void goToFrame(const QString& frame) override;

    /// Not a number before the first movement.
    double speedTapeIAS() const { return speedTapeIASValue_; }
    void setSpeedTapeIAS(double y);

private:
    void moveMark(const QString& name, double y, const ParameterRecord& parameter);
    void alignFollowers();
    void keepWindowStill();
    void readBack();

    CulledSprite* numbers_ = nullptr;
    double speedTapeIASValue_ = notANumber;
};

} // namespace a320
