#pragma once

#include "stage/clip.h"

namespace a320 {

/// A control that the trainee has to rest the pointer on before using it.
class IConfirmationControl {
public:
    virtual ~IConfirmationControl() = default;

    /// The status that the next confirmation ends on: see ConfirmationTooltip.
    virtual void setConfirmationResult(const QString& result) = 0;
    virtual QString confirmationResult() const = 0;
    virtual bool confirmed() const = 0;
    /// Withdraws a confirmation, given or under way.
    virtual void confirmationReset() = 0;
};

/// Plays while the pointer rests on its control, and ends on the result that was set beforehand.
class ConfirmationTooltip : public Clip {
public:
    static constexpr auto STATUS_CONFIRMED = "CONFIRMED";
    static constexpr auto STATUS_NEGATIVE = "NEGATIVE";
    static constexpr auto STATUS_DISABLED = "DISABLED";
    static constexpr auto END_OF_ANIMATION = "END_OF_ANIMATION";
    /// confirmed() already tells the outcome when this is sent.
    static constexpr EventType EVENT_FINISHED = "CONFIRMATION_FINISHED";

    ConfirmationTooltip();
    static ConfirmationTooltip& createTooltip(Sprite& control, QPointF pos = {});

    void setConfirmationResult(const QString& result) { result_ = result; }
    void startConfirmation();
    void stopConfirmation();

    bool confirmed() const { return confirmed_; }
    void setConfirmed(bool confirmed) { confirmed_ = confirmed; }

    void displayTooltip() { play(); }
    void hideTooltip() { gotoAndStop(1); }
    void reset() { hideTooltip(); }

    /// It floats beside its control and adds nothing to that one's size.
    QRectF localBounds() const override { return {}; }

private:
    void onControlOver();
    void onControlOut();
    void finish();
    /// Moves the badge off every legend near its control, as near to its usual place as it can.
    void placeTag();
    /// Places the badge again while a lever's handle carries it along, until the handle rests.
    void followControl();
    void wakeFollower();

    QString result_ = STATUS_NEGATIVE;
    /// Where the control asked the tooltip to hang, in the control's coordinates, and where that
    /// lay on the stage when the badge was placed.
    QPointF anchor_;
    QPointF anchorOnStage_;
    int stillFrames_ = 0;
    bool confirmed_ = false;
    Timer hideTimer_;
    FrameTicker follower_;
};

/// Gives a control its tooltip.
class ConfirmationProxy : public IConfirmationControl {
public:
    explicit ConfirmationProxy(Sprite& control, QPointF pos = {})
        : tooltip_(ConfirmationTooltip::createTooltip(control, pos)) {}

    void setConfirmationResult(const QString& result) override;
    /// Empty before the first write, although the tooltip then ends on "NEGATIVE".
    QString confirmationResult() const override { return result_; }
    bool confirmed() const override { return tooltip_.confirmed(); }
    void setConfirmed(bool confirmed) { tooltip_.setConfirmed(confirmed); }
    void confirmationReset() override;

    template <typename Owner, typename Method>
    void addEventListener(EventType type, Owner* owner, Method method) {
        tooltip_.on(type, owner, method);
    }

    template <typename Method>
    void removeEventListener(EventType type, const QObject* owner, Method method) {
        tooltip_.off(type, owner, method);
    }

private:
    ConfirmationTooltip& tooltip_;
    QString result_;
};

/// The base of a control that leaves its confirmation to a proxy.
class ConfirmedByProxy : public IConfirmationControl {
public:
    void setConfirmationResult(const QString& result) override {
        confirmationProxy.setConfirmationResult(result);
    }
    QString confirmationResult() const override { return confirmationProxy.confirmationResult(); }
    bool confirmed() const override { return confirmationProxy.confirmed(); }
    void confirmationReset() override { confirmationProxy.confirmationReset(); }

    ConfirmationProxy confirmationProxy;

protected:
    ConfirmedByProxy(Sprite& hovered, QPointF tooltipPos)
        : confirmationProxy(hovered, tooltipPos) {}
};

} // namespace a320
