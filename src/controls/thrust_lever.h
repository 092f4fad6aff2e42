#pragma once

#include "controls/lever.h"

namespace a320 {

class RotaryPointer;

/// Snaps to its detents in the upper range and stands anywhere below it. Its parent holds both
/// levers, as `tl1` and `tl2`, and they move as one while the drill expects both.
class ThrustLever : public Lever, public ConfirmedByProxy {
public:
    static constexpr auto TOGA = "TOGA";
    static constexpr auto FLX_MCT = "FLX/MCT";
    static constexpr auto CLB = "CLB";
    static constexpr auto IDLE = "IDLE";
    /// No detent: the reverse range cannot be selected.
    static constexpr auto FULL_REV = "FULL_REV";
    static constexpr Detent detents[] = {{TOGA, -102}, {FLX_MCT, -51}, {CLB, 3}, {IDLE, 114}};

    ThrustLever(ControlContext& context, const Drawing& draw);

    void onShow() override;
    void onClose() override;
    /// In CLB, with its arm and gauge in line, its confirmation withdrawn.
    void returnToStart() override;

    /// A detent's label, or between CLB and IDLE a percentage.
    QString position() const override;
    void setPosition(const QString& position) override;
    void setUserCommand(const QString& value) override;
    /// A lever that the step does not expect fails its confirmation.
    void setAccessible(bool accessible) override;

    /// Brings the arm, the reverser latch and the gauge in line with the handle.
    void moveComponents();
    void moveBothThrustLever();

    /// The thrust dial on which the lever's angle shows.
    RotaryPointer* linkedDonutGauge = nullptr;

protected:
    void onMouseDown(const PointerEvent& event) override;

private:
    std::array<ThrustLever*, 2> bothLevers() const;
    bool bothAccessible() const;
    void confirmBothIfExpected();
    void letGoOfBoth();
    void onMoved();
    void onReleased();
    void updateGauge();

    DisplayObject& reverser_;
    DisplayObject& connector_;
    const double reverserStart_;
    const double connectorStart_;
    const double handleStart_;
};

} // namespace a320
