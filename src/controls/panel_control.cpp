/*
 * Gives controls their shared behaviour: the face and centre, legends, cursor, and the check on
 * whether a press is allowed. Drawing comes first, as the face is measured from it. Interactive
 * controls get their own pointer listeners when the drill calls onCreate(), whereas a mere light
 * listens to its parent and answers presses that fall within its bounds. Derived controls pass
 * their presses to admits(), which shows the marker when the drill has not made the control
 * accessible.
 */
#include "controls/panel_control.h"

#include "core/cursor_manager.h"
#include "trainer/incorrect_tooltip.h"

namespace a320 {
namespace {

TextField& required(TextField* field, const QString& name) {
    if (!field)
        throw Error("PanelControl: " + name + " is null");
    return *field;
}

void writeLegend(TextField& field, const QString& text, Colour colour) {
    // Read before the text is set and put back after, so the colour holds even if setText() alters
    // it.
    const Colour current = field.colour();
    field.setText(text);
    if (colour == PanelControl::KEEP_COLOUR)
        field.setColour(current);
    else
        CoreHelper::setTextColour(field, colour);
}

} // namespace

PanelControl::PanelControl(ControlContext& context, const Drawing& draw) : context_(context) {
    draw(*this);
    // Only graphics() counts, not child parts. The centre is rounded: a face of 25 by 11 gives
    // (13, 6).
    face_ = graphics().bounds();
    centre_ = QPointF(face_.width() / 2, face_.height() / 2).toPoint();
}

void PanelControl::onCreate() {
    // Tested once, so a control made interactive after this call gets neither listener.
    if (!interactive())
        return;
    on(Pointer::Move, this, &PanelControl::onMouseMove);
    on(Pointer::Out, this, &PanelControl::onMouseOut);
}

void PanelControl::setInteractive(bool interactive) {
    setButtonMode(interactive);
    setTakesPointer(interactive);
    // Without a parent there is no panel to listen to, so a light set up before it is added gets
    // no marker from this call.
    if (!parent())
        return;
    if (interactive)
        parent()->off(Pointer::Down, this);
    else
        parent()->on(Pointer::Down, this, &PanelControl::onPanelPressed);
}

void PanelControl::onPanelPressed(const PointerEvent& press) {
    if (interactive() || !stageBounds().contains(press.stagePos))
        return;
    // A control drawn over the light's corner answers for itself.
    for (auto* object = press.targetAs<DisplayObject>(); object; object = object->parent())
        if (dynamic_cast<const PanelControl*>(object))
            return;
    showIncorrectTooltip(parent()->fromStage(press.stagePos));
}

void PanelControl::setCursorType(CursorType type) {
    cursorType_ = type;
    // The hand cursor makes a control interactive, but choosing the other type does not undo that.
    if (type == CURSOR_TYPE_HAND)
        setInteractive(true);
}

void PanelControl::setText1(const QString& text, Colour colour, TextField* field) {
    // The first field stays; one offered later is ignored. With none at all, required() throws.
    if (!textField1_)
        textField1_ = field;
    writeLegend(required(textField1_, "textField1"), text, colour);
}

void PanelControl::showText1(bool show) {
    required(textField1_, "textField1").setVisible(show);
}

void PanelControl::setText2(const QString& text, Colour colour, TextField* field) {
    if (!textField2_)
        textField2_ = field;
    writeLegend(required(textField2_, "textField2"), text, colour);
}

void PanelControl::showText2(bool show) {
    required(textField2_, "textField2").setVisible(show);
}

void PanelControl::showIncorrectTooltip(QPointF pos) {
    IncorrectTooltip::createTooltip(*parent(), pos);
}

bool PanelControl::admits(const PointerEvent& press) {
    // Needs a parent, whose coordinates place the marker.
    if (!accessible_)
        showIncorrectTooltip(parent()->fromStage(press.stagePos));
    return accessible_;
}

void PanelControl::raiseWhenHovered() {
    on(Pointer::Enter, this, [this] { parent()->addChild(*this); });
}

void PanelControl::setCentre(QPoint centre, Layout layout) {
    centre_ = centre;
    layoutType_ = layout;
}

QPoint PanelControl::getAbsoluteXY(QPointF stagePos) const {
    const QPointF corner = stageBounds().topLeft();
    return {toInt(toInt(stagePos.x()) - corner.x()), toInt(toInt(stagePos.y()) - corner.y())};
}

PanelControl::AreaType PanelControl::getPlusMinusAreaType(QPointF stagePos) const {
    // With the corner at x 100 and the centre at 20, a press at 115 gives -5, the minus half, and
    // one at 130 gives 10, the plus half. The exact centre counts as plus.
    const QPoint offset = getAbsoluteXY(stagePos) - centre_;
    const int along = layoutType_ == LAYOUT_HORIZONTAL_LEFT_TO_RIGHT ? offset.x() : offset.y();
    return along < 0 ? MINUS_AREA_TYPE : PLUS_AREA_TYPE;
}

// Both halves show the system's pointer.
void PanelControl::showPlusMinusCursor() {
    context_.cursors.setCursor(CursorManager::NORMAL_CURSOR);
}

void PanelControl::onMouseMove() {
    if (cursorType_ == CURSOR_TYPE_PLUS_MINUS)
        showPlusMinusCursor();
}

void PanelControl::onMouseOut() {
    // Leaving restores the normal pointer whatever the control's cursor type.
    context_.cursors.setCursor(CursorManager::NORMAL_CURSOR);
}

} // namespace a320
