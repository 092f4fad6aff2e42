/*
 * Draws one choice of an open drop-down, in steps that depend on each other. drawDropDownRow
 * creates the `label` and `tick` children once, and drawDropDownRowState finds them by name and
 * repaints them whenever the state changes. Height and drawing share layOutLabel, so a row
 * measured for a label also holds it when drawn.
 */
#include "library/drawings/drop_down_row.h"

#include "art/ui.h"
#include "stage/text_field.h"

namespace a320 {
namespace {

const TextFormat labelFormat = ui::body.sized(13).anchored(Anchor::Middle);
constexpr double labelX = 14;
/// Room on the right for the chosen one's tick.
constexpr double tickRoom = 34;
/// Above and below a label that wraps.
constexpr double wrappedPadding = 10;

// A row 252 wide leaves 252 - 14 - 34 = 204 for its label.
double labelRoom(QSizeF size) {
    return size.width() - labelX - tickRoom;
}

/// A label too long for one line wraps, and whatever it is is read whole.
void layOutLabel(TextField& label, QSizeF size) {
    label.setFormat(labelFormat);
    // The width is measured before the label is allowed to wrap, so a row laid out again does not
    // start from its earlier wrapping.
    label.setBoxWidth(labelRoom(size), false);
    if (label.textWidth() > labelRoom(size))
        label.setBoxWidth(labelRoom(size));
}

} // namespace

Colour dropDownGround() {
    return ui::raised;
}

void drawDropDownRow(Sprite& row) {
    row.addField({labelX, 0}, "label", labelFormat);
    row.add<Shape>("tick").setTakesPointer(false);
}

double dropDownRowHeight(const QString& label, QSizeF size) {
    TextField field(labelFormat, label);
    layOutLabel(field, size);
    // A label 40 high needs 40 + 20 = 60, so a row of 36 grows, while a short label keeps the
    // given height.
    return std::max(size.height(), field.textHeight() + 2 * wrappedPadding);
}

void drawDropDownRowState(Sprite& row, QSizeF size, bool lit, bool chosen) {
    const QRectF whole({}, size);
    Shape& ground = row.graphics().clear();
    ground.rect(whole.adjusted(0, 0, 2, 0), filled(ui::raised));
    // The separator lies just below the row's own height, where the highlight does not reach it.
    ground.rect({labelX - 4, size.height(), size.width() - 2 * (labelX - 4), 1},
                filled(ui::border));
    if (lit)
        ground.rect(whole, filled(ui::accent));

    auto& label = row.child<TextField>("label");
    label.setY(size.height() / 2);
    layOutLabel(label, size);
    // Being lit wins over being chosen, as the highlight colour is meant for the plain ground and
    // not for the accent.
    label.setColour(lit ? 0xFFFFFF : chosen ? ui::highlight : ui::ink);

    Shape& tick = row.child<Shape>("tick").clear();
    if (chosen)
        ui::drawTick(tick, {size.width() - tickRoom / 2, size.height() / 2}, 11,
                     lit ? 0xFFFFFF : ui::highlight);
}

} // namespace a320
