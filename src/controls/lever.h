#pragma once

#include "controls/panel_control.h"
#include "trainer/confirmation.h"

namespace a320 {

class Stage;

/// A control whose child `handle` is dragged up and down between detents.
class Lever : public PanelControl,
              public ISystemCommand,
              public ITextUserCommand,
              public ITextPosition {
public:
    static constexpr EventType LEVER_MOVED = "LEVER_MOVED";
    /// After a drag that moved the handle. The kinds settle the handle inside this event.
    static constexpr EventType LEVER_RELEASED = "LEVER_RELEASED";
    /// From the levers that need a confirmation, once the handle has settled.
    static constexpr EventType LEVER_RELEASE_COMPLETE = "LEVER_RELEASE_COMPLETE";

    struct Detent {
        const char* label;
        /// The handle's y.
        double y;
    };

    Clip& handleGraphic() const { return *handle_; }
    void setHandleGraphic(Clip& handle);
    /// From top to bottom.
    void setDetentValues(std::vector<double> values) { detentValues_ = std::move(values); }
    void setDetentLabels(QStringList labels) { detentLabels_ = std::move(labels); }
    double dragAlpha() const { return dragAlpha_; }
    void setDragAlpha(double alpha) { dragAlpha_ = alpha; }

    void selectDetent(const QString& label);
    /// Empty between detents.
    QString getSelectedDetent() const;

    QString position() const override { return getSelectedDetent(); }
    virtual void setPosition(const QString& position) { selectDetent(position.toUpper()); }
    void setSystemCommand(bool) override {}
    void setUserCommand(const QString& value) override { setPosition(value.toUpper()); }

    void onMouseMoveStage(const PointerEvent& event);
    void onMouseUpStage(const PointerEvent& event);

    /// In the detent where it was made, and no longer held.
    void returnToStart() override;

    QRectF localBounds() const override { return Clip::localBounds(); }

protected:
    static constexpr double seeThroughAlpha = 0.6;

    Lever(ControlContext& context, const Drawing& draw, std::span<const Detent> detents,
          const QString& restDetent);

    virtual void onMouseDown(const PointerEvent& event);
    bool hasDetent(const QString& label) const { return detentLabels_.contains(label); }
    void snapToDetent();
    /// A press then has to land on a moving part, from which it reaches the lever.
    void leavePointerToParts();

    /// The handle jumps from detent to detent while it is dragged.
    bool dragInDetents_ = false;

private:
    /// Says whether there is such a detent.
    bool placeHandle(const QString& label);

    Clip* handle_ = nullptr;
    std::vector<double> detentValues_;
    QStringList detentLabels_;
    const QString restDetent_;
    /// The stage that follows the hand while the handle is held.
    QPointer<Stage> heldOn_;
    double dragAlpha_ = 1;
    bool moved_ = false;
    double gripOffset_ = 0;
};

class EngineMasterSwitch : public Lever, public ConfirmedByProxy {
public:
    static constexpr auto ON = "ON";
    static constexpr auto OFF = "OFF";
    static constexpr Detent detents[] = {{ON, 0}, {OFF, 40}};

    explicit EngineMasterSwitch(ControlContext& context);

    void returnToStart() override;

    void setEngineNumber(int number);
    /// A switch that the step does not expect fails its confirmation.
    void setAccessible(bool accessible) override;

protected:
    void onMouseDown(const PointerEvent& event) override;

private:
    void onReleased();
};

class FlapLever : public Lever {
public:
    static constexpr auto FLAP_0 = "FLAP_0";
    static constexpr auto FLAP_1 = "FLAP_1";
    static constexpr auto FLAP_2 = "FLAP_2";
    static constexpr auto FLAP_3 = "FLAP_3";
    static constexpr auto FLAP_FULL = "FLAP_FULL";
    static constexpr Detent detents[] = {
        {FLAP_0, -39}, {FLAP_1, 7.6}, {FLAP_2, 53.4}, {FLAP_3, 99.2}, {FLAP_FULL, 141.6}};

    explicit FlapLever(ControlContext& context);
};

/// Pulling the handle up to arm the ground spoilers is a detent ahead of RET here.
class SpeedBrakeLever : public Lever {
public:
    static constexpr auto ARMED = "ARMED";
    static constexpr auto RET = "RET";
    static constexpr auto HALF = "HALF";
    static constexpr auto FULL = "FULL";
    static constexpr Detent detents[] = {{ARMED, -30}, {RET, 0}, {HALF, 75}, {FULL, 150}};

    explicit SpeedBrakeLever(ControlContext& context);
};

class GearLever : public Lever {
public:
    // The handle snaps on the stage's release, after the lever's own listeners have run, so the
    // final position needs an event of its own.
    static constexpr EventType GEARLEVER_RELEASED = "GEARLEVER_RELEASED";
    static constexpr auto GEAR_UP = "GEAR_UP";
    static constexpr auto GEAR_DOWN = "GEAR_DOWN";
    static constexpr Detent detents[] = {{GEAR_UP, 15.05}, {GEAR_DOWN, 87}};

    explicit GearLever(ControlContext& context);

    void onShow() override;
    void onClose() override;
    void setPosition(const QString& position) override;
    void returnToStart() override;

private:
    void moveRod();
    void onReleased();

    DisplayObject& rod_;
    const double rodStart_;
};

} // namespace a320
