/*
 * Turns pointer presses into a lit or unlit state. onMouseDown notes in unlightsAtRelease_ whether
 * the button was already lit, and onMouseUp reads that note, so one press leaves it lit and the
 * next puts it out. The two subclasses override selectOn and selectOff to show the state on their
 * "lines" child, then call the base, which stores it.
 */
#include "controls/push_button.h"

#include "controls/drawings/buttons.h"
#include "core/colours.h"

namespace a320 {
namespace {

constexpr double pressedScale = 0.95;

} // namespace

PushButton::PushButton(ControlContext& context, const Drawing& draw) : PanelControl(context, draw) {
    textField1_ = findChild<TextField>("txt");
    setChildrenTakePointer(false);
    setCursorType(CURSOR_TYPE_HAND);
    on(Pointer::Down, this, &PushButton::onMouseDown);
    on(Pointer::Up, this, &PushButton::onMouseUp);
}

void PushButton::onCreate() {
    // Binding must not change what the trainee sees: the panel's set-up, or the trainee's own
    // press, may have lit the button before a drill first reached it.
    select(selectedOn_);
    PanelControl::onCreate();
}

void PushButton::returnToStart() {
    off(Pointer::Out, this, &PushButton::onMouseUp);
    setScale(1);
    unlightsAtRelease_ = true;
    selectOff();
}

void PushButton::onMouseDown(const PointerEvent& event) {
    if (!admits(event))
        return;
    setScale(pressedScale);
    // Must be read before selectOn below: from unlit this is false, so the release keeps the
    // light; from lit it is true, and the release puts it out.
    unlightsAtRelease_ = selectedOn_;
    if (!selectedOn_ && lightsWhenPressed())
        selectOn();
    // Leaving the button counts as letting go. The subscription lasts for one press, so a pointer
    // that merely passes over does not put out the light.
    on(Pointer::Out, this, &PushButton::onMouseUp);
}

void PushButton::onMouseUp() {
    off(Pointer::Out, this, &PushButton::onMouseUp);
    setScale(1);
    if (accessible() && (unlightsAtRelease_ || pushAndHold_) && !context().debugControlsMode())
        selectOff();
}

EcpButton::EcpButton(ControlContext& context) : PushButton(context, drawEcpKey) {
    EcpButton::selectOff();
}

void EcpButton::selectOn() {
    CoreHelper::tintDisplayObject(child("lines"), Colours::WHITE);
    PushButton::selectOn();
}

void EcpButton::selectOff() {
    CoreHelper::tintDisplayObject(child("lines"), Colours::BLACK);
    PushButton::selectOff();
}

TripleGreenLinesTxtButton::TripleGreenLinesTxtButton(ControlContext& context)
    : TripleGreenLinesTxtButton(context, barKeySize) {}

TripleGreenLinesTxtButton::TripleGreenLinesTxtButton(ControlContext& context, QSizeF size)
    : PushButton(context, [size](Clip& key) { drawGreenBarKey(key, size); }) {
    // Hides the freshly drawn lines, to agree with selectedOn_, which starts false.
    TripleGreenLinesTxtButton::selectOff();
}

void TripleGreenLinesTxtButton::selectOn() {
    child("lines").show();
    PushButton::selectOn();
}

void TripleGreenLinesTxtButton::selectOff() {
    child("lines").hide();
    PushButton::selectOff();
}

} // namespace a320
