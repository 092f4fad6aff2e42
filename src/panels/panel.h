#pragma once

#include "core/lifecycle.h"
#include "panels/panel_context.h"

namespace a320 {

/// The base of the cockpit panels. A panel's instance name is its panel id.
///
/// The constructor draws the panel and touches nothing outside it, because the overview picture
/// is composed of copies.
class Panel : public ManagedSprite {
public:
    static constexpr EventType PANEL_CLOSING = "PANEL_CLOSING";

    /// Gives the controls their legends, limits and guards. onCreate() calls it, and it is all the
    /// set-up that the overview picture's copy gets, so it too stays within the panel.
    virtual void configureControls() {}

    /// Puts every control and readout back where the panel made it, then sets them up: at each
    /// reset the panel is again as when it was first created, whatever the trainee or a drill did.
    void onCreate() override;
    void onShow() override;
    /// Hides the panel and sends PANEL_CLOSING.
    void onClose() override;

    /// Each swaps the stacking of the two ECAM pictures, which matters while they share a screen.
    void screenSwapOnMouseDown();
    void screenSwapOnMouseUp() { screenSwapOnMouseDown(); }

    /// The panel's face in its own coordinates, without the close button and the shadow.
    QRectF plate() const { return plate_; }
    /// Draws the plate below everything else, with the child `closeBtn` on its corner if asked.
    void drawPlate(const QRectF& plate, bool withCloseButton = true);
    /// Leaves out what belongs to a floating panel: the close button and the shadow.
    void mountInPicture();

    /// What the panel's controls are made with.
    ControlContext& controlContext() const { return context_.controls; }

protected:
    explicit Panel(PanelContext& context) : context_(context) {}

    PanelContext& context() const { return context_; }

private:
    void returnControlsToStart();
    void armCloseButton();
    void onCloseButton();

    PanelContext& context_;
    QRectF plate_;
    Sprite* mcCloseButton_ = nullptr;
    Sprite* shadow_ = nullptr;
};

} // namespace a320
