#pragma once

#include "controls/panel_control.h"

namespace a320 {

/// A knob: a press on its right half turns it clockwise, one on its left half back.
class RotarySelector : public PanelControl, public ISystemCommand, public ITextUserCommand {
public:
    /// From a continuous knob, at every change of its position.
    static constexpr EventType ON_ROTATION = "ON_ROTATION";

    RotarySelector(ControlContext& context, const Drawing& draw);

    /// The part that turns. A knob without one does not.
    void setSelectorGraphic(DisplayObject* graphic);
    /// The graphic returns to rotation 0 shortly after each step.
    void setSpringLoaded(bool springLoaded) { springLoaded_ = springLoaded; }
    bool springLoaded() const { return springLoaded_; }

    void setSystemCommand(bool) override {}
    void setUserCommand(const QString&) override {}

    /// Turned as it was drawn, with no spring return to come.
    void returnToStart() override;

protected:
    enum Direction { ROTATE_DIRECTION_CLOCKWISE, ROTATE_DIRECTION_COUNTER_CLOCKWISE };

    DisplayObject* selectorGraphic() const { return selectorGraphic_; }
    double initialDegrees() const { return initialDegrees_; }
    Direction directionAt(QPointF stagePos) const;

    virtual void onMouseDown(const PointerEvent& event);
    /// Only holds the spring until the knob is let go; the kinds turn first.
    virtual void rotate(Direction direction);
    void onSpringTimerComplete();
    /// For a position that the drill sets, which the spring must not undo.
    void cancelSpringReturn() { springTimer_.stop(); }

private:
    void onRelease();

    DisplayObject* selectorGraphic_ = nullptr;
    double initialDegrees_ = 0;
    /// The turning part's own rotation when it was handed over, before anything turned it.
    double restRotation_ = 0;
    bool springLoaded_ = false;
    /// Whether the press that is held, or was last, turned the knob.
    bool turnedWhileHeld_ = false;
    Timer springTimer_;
};

/// Steps through a table of angles.
class AngularRotarySelector : public RotarySelector,
                              public INumericPosition,
                              public IPositionJudge {
public:
    using RotarySelector::RotarySelector;

    void setValidAngles(const std::vector<double>& angles);
    void setStartPositionDegrees(double degrees) { startPositionDegrees_ = degrees; }

    /// The index of the angle, or -1 at one that is not in the table.
    double position() const override { return index(); }
    /// The angles of the table: the positions run from 0 to one less.
    int positionCount() const { return static_cast<int>(validAngles_.size()); }
    /// Works only from and to an angle of the table. Cancels a pending spring return.
    void setPosition(int position);
    void setUserCommand(const QString& value) override { setPosition(toInt(toNumber(value))); }
    /// A sprung knob also meets the angle it was turned to by this press, and its rest angle,
    /// where it always comes back to when let go.
    bool meets(double wanted) const override;

    void returnToStart() override;

protected:
    void onMouseDown(const PointerEvent& event) override;
    void rotate(Direction direction) override;

private:
    int index() const;
    int restIndex() const;
    void turnTo(int index);

    std::vector<double> validAngles_;
    double startPositionDegrees_ = 0;
    /// Where the latest press turned the knob, -1 when it did not.
    int turnedTo_ = -1;
};

/// Position 0 is off and 1 is on, and a drill may set it by either word.
class ParkBrakeHandle : public AngularRotarySelector {
public:
    explicit ParkBrakeHandle(ControlContext& context);

    void setUserCommand(const QString& value) override;
};

/// Turns by a fixed step, again and again while it is held, and stands for a value.
class ContinuousRotarySelector : public RotarySelector,
                                 public INumericPosition,
                                 public IPositionJudge {
public:
    ContinuousRotarySelector(ControlContext& context, const Drawing& draw);

    void setRotateIncrementDegrees(double degrees) { rotateIncrementDegrees_ = degrees; }
    void setMinLimitValue(double value) { limitValues_[0] = value; }
    void setMaxLimitValue(double value) { limitValues_[1] = value; }
    void setMinLimitDegrees(double degrees) { limitDegrees_[0] = degrees; }
    void setMaxLimitDegrees(double degrees) { limitDegrees_[1] = degrees; }
    /// The values at the two stops; not numbers for a knob without a scale, which reads 0.
    std::array<double, 2> limitValues() const { return limitValues_; }

    /// The value of its angle, signed as its scale is, rounded to a whole number: at rest too.
    /// 0 for a knob without a scale, and not a number for one that has nothing to turn.
    double position() const override;
    /// Takes an angle, where position() gives a value.
    void setPosition(double degrees);
    /// Takes a value, and lands on it. Stops a spring return and a held turn, either of which
    /// would undo it.
    void setUserCommand(const QString& value) override;
    /// The value a step changes, 0 for a knob without a scale.
    double valueStep() const;
    /// At the key's value, or above it by one step at most: a knob may not stop on every value,
    /// and a wider window would let a key count far from its mark on a short scale.
    bool meets(double wanted) const override;

    /// Also stops turning, if it was held.
    void returnToStart() override;

protected:
    void onMouseDown(const PointerEvent& event) override;
    void onMouseUp();
    void onMouseOut() override;
    void rotate(Direction direction) override;

private:
    static constexpr double NO_LIMIT_DEGREES = 999;

    bool allows(double degrees) const;
    /// The angle from the rest, taken from the lower stop on, so that a scale below 0 reads so.
    double currentDegrees() const;
    double valueAt(double degrees) const;
    void onRepeat();

    double rotateIncrementDegrees_ = 1;
    std::array<double, 2> limitDegrees_{NO_LIMIT_DEGREES, NO_LIMIT_DEGREES};
    std::array<double, 2> limitValues_{notANumber, notANumber};
    Timer holdTimer_;
    Timer repeatTimer_;
};

} // namespace a320
