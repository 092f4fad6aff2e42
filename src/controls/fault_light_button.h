#pragma once

#include "controls/push_button.h"

namespace a320 {

/// A button with two lights: the system's above, and its own selected state below.
class TwoLightButton : public PushButton,
                       public ISystemCommand,
                       public IFlagUserCommand,
                       public IEcamCondition {
public:
    /// In place of a legend: the two dots that mark a half without a light.
    static constexpr auto TWO_DOTS = "..";
    static constexpr EventType EVENT_ECAM_CALLBACK = EventDispatch::EVENT_ECAM_CALLBACK;

    /// Shows the lower light as it stands, lit or not, and nothing more.
    void onCreate() override { select(selectedOn()); }
    /// Both lights out, and no memo line waits for the button any more.
    void returnToStart() override;

    void setTopTextField(TextField* field) { topTextField_ = field; }
    void setBottomTextField(TextField* field) { bottomTextField_ = field; }
    /// What the lower light tints.
    void setSquareBoxMc(DisplayObject* box) { squareBoxMc_ = box; }

    /// The colour is the one that the legend has when it is lit.
    void setText1(const QString& text, Colour colour = KEEP_COLOUR,
                  TextField* field = nullptr) override;
    /// Lights or greys the upper legend.
    void showText1(bool lit) override;
    void setText2(const QString& text, Colour colour = KEEP_COLOUR,
                  TextField* field = nullptr) override;

    void selectOn() override;
    void selectOff() override;
    void setSystemCommand(bool on) override;
    void setUserCommand(bool on) override;

    void ecamScreenFunction(EcamCondition value, Callback callback) override;
    /// Answers the pending condition if it is met. The trainee's press does not come here.
    void checkState();

protected:
    TwoLightButton(ControlContext& context, const Drawing& draw, const QString& box);

private:
    bool meets(const Record& condition) const;
    void showLower(Colour colour);
    void showDots(const QString& name, QPointF pos);

    TextField* topTextField_ = nullptr;
    TextField* bottomTextField_ = nullptr;
    DisplayObject* squareBoxMc_;
    Colour upperOnColour_ = 0;
    Colour lowerOnColour_ = 0;
    bool systemState_ = false;
    Callback onEcamConditionalFunction_;
    EcamCondition ecamValue_;
};

/// The square push-button of the overhead panel.
class PanelFaultLightPushButton : public TwoLightButton {
public:
    explicit PanelFaultLightPushButton(ControlContext& context);
};

/// A landing-gear indicator: its lower light is a triangle without a legend.
class PanelUnlkTriangleButton : public TwoLightButton {
public:
    explicit PanelUnlkTriangleButton(ControlContext& context);
};

} // namespace a320
