#pragma once

#include "controls/control_context.h"
#include "controls/control_contract.h"
#include "core/lifecycle.h"

namespace a320 {

class LcdDisplay;
class SwitchGuard;

/// Fills a control with its parts. What it puts into graphics() is the control's face.
using Drawing = std::function<void(Clip&)>;

/// The base of everything that the trainee can operate on a panel.
///
/// Panels never call a control's lifecycle: the drill calls onCreate() once, when it binds it. A
/// panel's own onCreate() gives each control back as the panel made it, by returnToStart().
class PanelControl : public ManagedClip {
public:
    enum Layout { LAYOUT_HORIZONTAL_LEFT_TO_RIGHT, LAYOUT_VERTICAL_BOTTOM_TO_TOP };
    enum CursorType { CURSOR_TYPE_PLUS_MINUS, CURSOR_TYPE_HAND };
    static constexpr Colour KEEP_COLOUR = 0xFFFFFFFF;

    void onCreate() override;

    /// Puts the control where it rests when its panel is made, unlit, let go of and with any
    /// confirmation withdrawn, at Restart and Close. It announces nothing, as nothing moved it.
    /// Whether the trainee may work it, and its legends and limits, are left to the drill and to
    /// the panel's set-up, which runs afterwards.
    virtual void returnToStart() {}

    /// Whether the drill lets the trainee operate the control now.
    bool accessible() const { return accessible_; }
    virtual void setAccessible(bool accessible) { accessible_ = accessible; }

    SwitchGuard* linkedGuard() const { return linkedGuard_; }
    void setLinkedGuard(SwitchGuard* guard) { linkedGuard_ = guard; }
    void setLinkedDisplay(LcdDisplay* display) { linkedDisplay_ = display; }

    /// A control that is not interactive is a mere light: the pointer passes through it, and a
    /// press there, which lands on the panel, gets the marker. No drill can count on it.
    bool interactive() const { return buttonMode() || takesPointer(); }
    void setInteractive(bool interactive);
    void setCursorType(CursorType type);

    /// The upper and the lower legend. A `field` becomes the legend's if it has none yet.
    virtual void setText1(const QString& text, Colour colour = KEEP_COLOUR,
                          TextField* field = nullptr);
    virtual void showText1(bool show);
    virtual void setText2(const QString& text, Colour colour = KEEP_COLOUR,
                          TextField* field = nullptr);
    void showText2(bool show);

    /// At a point of the parent's coordinates.
    void showIncorrectTooltip(QPointF pos = {});

    /// The face, whichever way a knob points and wherever a guard has swung.
    QRectF localBounds() const override { return face_; }

protected:
    enum AreaType { MINUS_AREA_TYPE, PLUS_AREA_TYPE };

    PanelControl(ControlContext& context, const Drawing& draw);

    ControlContext& context() const { return context_; }
    LcdDisplay* linkedDisplay() const { return linkedDisplay_; }

    /// Whether the drill allows this press. One that it does not allow gets the marker.
    bool admits(const PointerEvent& press);
    /// Keeps what the control shows beyond its face clear of its neighbours.
    void raiseWhenHovered();

    QPoint centre() const { return centre_; }
    void setCentre(QPoint centre, Layout layout = LAYOUT_HORIZONTAL_LEFT_TO_RIGHT);
    /// From the control's top left corner, in whole units.
    QPoint getAbsoluteXY(QPointF stagePos) const;
    /// The left or upper half is the minus half.
    AreaType getPlusMinusAreaType(QPointF stagePos) const;
    void showPlusMinusCursor();

    virtual void onMouseMove();
    virtual void onMouseOut();

    TextField* textField1_ = nullptr;
    TextField* textField2_ = nullptr;

private:
    /// A press that landed on the panel where the light lies.
    void onPanelPressed(const PointerEvent& press);

    ControlContext& context_;
    QRectF face_;
    CursorType cursorType_ = CURSOR_TYPE_PLUS_MINUS;
    Layout layoutType_ = LAYOUT_HORIZONTAL_LEFT_TO_RIGHT;
    QPoint centre_;
    LcdDisplay* linkedDisplay_ = nullptr;
    SwitchGuard* linkedGuard_ = nullptr;
    bool accessible_ = false;
};

} // namespace a320
