/*
 * Turns drill values and key clicks into what panel readouts show.
 */
#include "controls/panel_readouts.h"

#include "art/lcd.h"
#include "controls/drawings/buttons.h"
#include "displays/lcd_display.h"

namespace a320 {

FcuPanelDisplay::FcuPanelDisplay() {
    addField({}, "txt", art::lcdDigits.spaced(2));
}

void FcuPanelDisplay::setText(const QString& text) {
    // With a fieldLength of 3, "45" becomes "045" and an empty text "---"; longer text is not cut.
    child<TextField>("txt").setText(text.rightJustified(fieldLength, text.isEmpty() ? '-' : '0'));
}

void PanelDisplayObject::setUserCommand(const QString& value) {
    const double number = toNumber(value);
    if (value == u"on" || value == u"off")
        setVisible(value == u"on");
    else if (number == std::floor(number))
        gotoAndStop(toInt(number));
}

TransponderKeypad::TransponderKeypad(ControlContext& context, const QString& instanceName)
    : PanelControl(context, drawKeypadKey) {
    textField1_ = &child<TextField>("txt");
    // "key7" gives "7". The field must be set first, or setText1() throws.
    setKeyNumber(instanceName.section("key", 1));
    setCursorType(CURSOR_TYPE_HAND);
    setChildrenTakePointer(false);
    on(Pointer::Click, this, &TransponderKeypad::onClick);
}

void TransponderKeypad::onClick() {
    if (linkedDisplay())
        linkedDisplay()->keypadValue(keyNumber());
}

} // namespace a320
