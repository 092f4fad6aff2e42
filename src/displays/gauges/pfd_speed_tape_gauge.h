#pragma once

#include "displays/screen_commands.h"
#include "stage/clip.h"

namespace a320 {

class CulledSprite;
class TextField;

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

    /// While the speed bug lies beyond the shown part of the tape, its speed is written in one of
    /// these in its colour, and the bug is not drawn.
    void writeTargetBeyondIn(TextField& above, TextField& below);

    /// While the take-off's decision speed lies above the shown part of the tape, this shows.
    void writeDecisionAheadIn(TextField& above);

    /// The speed shown at the reference line, as read back at the last movement.
    double speedTapeIAS() const { return speedTapeIASValue_; }
    void setSpeedTapeIAS(double y);

private:
    void moveMark(const QString& name, double y, const ParameterRecord& parameter);
    void alignFollowers();
    void keepWindowStill();
    void readBack();
    void showTarget();
    void showDecision();

    CulledSprite* numbers_ = nullptr;
    TextField* targetAbove_ = nullptr;
    TextField* targetBelow_ = nullptr;
    TextField* decisionAbove_ = nullptr;
    bool targetGiven_ = false;
    bool bugHidden_ = false;
    double speedTapeIASValue_ = notANumber;
};

} // namespace a320
