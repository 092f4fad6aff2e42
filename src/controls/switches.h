#pragma once

#include "controls/panel_control.h"

namespace a320 {

/// A control whose positions are its labelled frames.
class MultiPositionSwitch : public PanelControl,
                            public ISystemCommand,
                            public ITextUserCommand,
                            public INumericPosition,
                            public IPositionJudge {
public:
    void onCreate() override;
    /// On its default position, with no spring return to come.
    void returnToStart() override;

    /// The switch returns to its default position shortly after it is let go.
    void setSpringLoaded(bool springLoaded) { springLoaded_ = springLoaded; }
    bool springLoaded() const { return springLoaded_; }
    void setPositionIds(QStringList labels) { positionIds_ = std::move(labels); }
    /// Also goes there.
    void setDefaultPositionId(const QString& label);
    /// A position that is set cancels a pending spring return, which would undo it.
    void gotoPosition(const QString& label) {
        springTimer_.stop();
        gotoAndStop(label);
    }
    virtual void reset() { gotoAndStop(defaultPosition_); }

    /// The frame's number.
    double position() const override { return currentFrame(); }
    void setSystemCommand(bool) override {}
    void setUserCommand(const QString& label) override { gotoPosition(label); }
    /// A sprung switch also meets the position its latest press put it in, however long it was
    /// held, and its default, where it always comes back to when let go.
    bool meets(double wanted) const override;

protected:
    /// The position ids are the frames' labels, which exist by the time `draw` runs.
    MultiPositionSwitch(ControlContext& context, const Drawing& draw, const QStringList& ids);

    /// Each says whether the switch moved.
    virtual bool nextPosition();
    bool previousPosition();
    virtual void onMouseDown(const PointerEvent& event);
    /// From 1; 0 for a label that no frame has.
    int getFrameLabelIndex(const QString& label) const;

private:
    bool stepTo(int frame);
    void onRelease();

    int defaultPosition_ = 1;
    /// The frame that the latest press stepped to, 0 when it did not step.
    int steppedTo_ = 0;
    QStringList positionIds_;
    bool springLoaded_ = false;
    Timer springTimer_;
};

/// POSITION_1 is at the top or on the left.
class ToggleSwitch : public MultiPositionSwitch {
public:
    static constexpr auto POSITION_1 = "POSITION_1";
    static constexpr auto POSITION_2 = "POSITION_2";
    static constexpr auto POSITION_3 = "POSITION_3";

protected:
    ToggleSwitch(ControlContext& context, const Drawing& draw, int positions, Layout layout);
};

class VerticalThreePositionSwitch : public ToggleSwitch {
public:
    VerticalThreePositionSwitch(ControlContext& context, const Drawing& draw)
        : ToggleSwitch(context, draw, 3, LAYOUT_VERTICAL_BOTTOM_TO_TOP) {}
};

class HorizontalThreePositionSwitch : public VerticalThreePositionSwitch {
public:
    HorizontalThreePositionSwitch(ControlContext& context, const Drawing& draw)
        : VerticalThreePositionSwitch(context, draw) {
        setCentre(centre(), LAYOUT_HORIZONTAL_LEFT_TO_RIGHT);
    }
};

class VerticalTwoPositionSwitch : public ToggleSwitch {
public:
    VerticalTwoPositionSwitch(ControlContext& context, const Drawing& draw)
        : ToggleSwitch(context, draw, 2, LAYOUT_VERTICAL_BOTTOM_TO_TOP) {}
};

class SwitchTwoPosition : public ToggleSwitch {
public:
    static constexpr auto POSITION_LEFT = POSITION_1;
    static constexpr auto POSITION_RIGHT = POSITION_2;

    explicit SwitchTwoPosition(ControlContext& context);

protected:
    void onMouseMove() override {}
};

} // namespace a320
