/*
 * Runs the two lights of a button and answers a condition that waits on them. The upper light
 * follows the system state and the lower one the selection; each legend keeps its lit colour so
 * that it can be greyed and lit again. One condition can be pending at a time. It is checked when
 * it is set and after a system or user command, and is dropped once answered or when the button
 * returns to its start.
 */
#include "controls/fault_light_button.h"

#include "controls/drawings/buttons.h"

namespace a320 {
namespace {

constexpr QPointF upperDots(-10.95, -12);
constexpr QPointF lowerDots(-10.75, 7.55);

} // namespace

// The box is looked up by name among the children, so the drawing must have created it by the time
// the base constructor ends.
TwoLightButton::TwoLightButton(ControlContext& context, const Drawing& draw, const QString& box)
    : PushButton(context, draw), squareBoxMc_(&child(box)) {}

void TwoLightButton::returnToStart() {
    PushButton::returnToStart();
    showText1(false);
    // The pending callback is dropped without being called.
    onEcamConditionalFunction_ = nullptr;
    ecamValue_ = {};
}

void TwoLightButton::setText1(const QString& text, Colour colour, TextField* field) {
    upperOnColour_ = colour;
    PushButton::setText1(text, colour, field);
    // Setting a legend also puts the upper light out, and with it the system state.
    showText1(false);
    if (text == TWO_DOTS) {
        textField1_->hide();
        showDots("upperDots", upperDots);
    }
}

void TwoLightButton::showText1(bool lit) {
    // Recorded before the early return, so that a system condition can be met even on a button
    // without an upper legend.
    systemState_ = lit;
    if (!textField1_ || textField1_->text() == TWO_DOTS)
        return;
    CoreHelper::setTextColour(*textField1_, lit ? upperOnColour_ : unlitLegend);
    textField1_->show();
}

void TwoLightButton::setText2(const QString& text, Colour colour, TextField* field) {
    lowerOnColour_ = colour;
    if (textField2_) {
        PushButton::setText2(text, colour, field);
        // Unlike the upper legend, this one keeps its state: it takes the lit colour at once if
        // the button is selected.
        CoreHelper::setTextColour(*textField2_, selectedOn() ? lowerOnColour_ : unlitLegend);
    }
    if (text != TWO_DOTS)
        return;
    // Dots replace the whole lower half, box included; either part may be absent.
    for (DisplayObject* part : std::initializer_list<DisplayObject*>{squareBoxMc_, textField2_})
        if (part)
            part->hide();
    showDots("lowerDots", lowerDots);
}

void TwoLightButton::showDots(const QString& name, QPointF pos) {
    // Every reset sets the legends again.
    if (!findChild(name))
        drawButtonTxtDots(addAt<Shape>(pos, name));
}

void TwoLightButton::selectOn() {
    showLower(lowerOnColour_);
    PushButton::selectOn();
}

void TwoLightButton::selectOff() {
    showLower(unlitLegend);
    PushButton::selectOff();
}

void TwoLightButton::showLower(Colour colour) {
    if (textField2_)
        CoreHelper::setTextColour(*textField2_, colour);
    if (squareBoxMc_)
        CoreHelper::tintDisplayObject(*squareBoxMc_, colour);
}

void TwoLightButton::setSystemCommand(bool on) {
    showText1(on);
    checkState();
}

void TwoLightButton::setUserCommand(bool on) {
    select(on);
    checkState();
}

void TwoLightButton::ecamScreenFunction(EcamCondition value, Callback callback) {
    ecamValue_ = std::move(value);
    onEcamConditionalFunction_ = std::move(callback);
    // A condition that already holds is answered at once, before this returns.
    checkState();
}

void TwoLightButton::checkState() {
    if (!onEcamConditionalFunction_ || !meets(ecamValue_.elemantValue))
        return;
    // Forgotten first, because the answer may well set the next condition.
    const Callback answer = std::exchange(onEcamConditionalFunction_, nullptr);
    // Both members are empty by the time the callback runs, so a condition that it sets is not
    // wiped afterwards.
    answer(EventDispatch(EVENT_ECAM_CALLBACK, std::exchange(ecamValue_, {})));
}

bool TwoLightButton::meets(const Record& condition) const {
    const auto wantsOn = [&](const char* state) { return condition[state].toUpper() == u"ON"; };
    // The system state takes precedence if both keys are present, and with neither the condition
    // stays pending. Any value but "on", in whatever case, asks for off: "user-state" with "off"
    // is met while the button is not selected.
    if (condition.contains("system-state"))
        return wantsOn("system-state") == systemState_;
    return condition.contains("user-state") && wantsOn("user-state") == selectedOn();
}

PanelFaultLightPushButton::PanelFaultLightPushButton(ControlContext& context)
    : TwoLightButton(context, drawFaultLightButton, "squareBox") {
    textField1_ = &child<TextField>("txt1");
    textField2_ = &child<TextField>("txt2");
}

// Names the triangle as the part that showLower() tints, and binds no legend fields.
PanelUnlkTriangleButton::PanelUnlkTriangleButton(ControlContext& context)
    : TwoLightButton(context, drawGearIndicator, "tr") {}

} // namespace a320
