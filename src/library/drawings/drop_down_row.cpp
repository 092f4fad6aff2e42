#include "library/drawings/drop_down_row.h"

#include "art/ui.h"

namespace a320 {
namespace {

const TextFormat labelFormat = ui::body.sized(13).anchored(Anchor::Middle);
constexpr double labelX = 14;
/// Room on the right for the chosen one's tick.
constexpr double tickRoom = 34;

} // namespace

Colour dropDownGround() {
    return ui::raised;
}

void drawDropDownRow(Sprite& row) {
    row.addField({labelX, 0}, "label", labelFormat);
    row.add<Shape>("tick").setTakesPointer(false);
}

void drawDropDownRowState(Sprite& row, QSizeF size, bool lit, bool chosen) {
    const QRectF whole({}, size);
    Shape& ground = row.graphics().clear();
    ground.rect(whole.adjusted(0, 0, 2, 0), filled(ui::raised));
    ground.rect({labelX - 4, size.height(), size.width() - 2 * (labelX - 4), 1},
                filled(ui::border));
    if (lit)
        ground.rect(whole, filled(ui::accent));

    auto& label = row.child<TextField>("label");
    label.setY(size.height() / 2);
    label.setColour(lit ? 0xFFFFFF : chosen ? ui::highlight : ui::ink);
    label.fitInto(size.width() - labelX - tickRoom);

    Shape& tick = row.child<Shape>("tick").clear();
    if (chosen)
        ui::drawTick(tick, {size.width() - tickRoom / 2, size.height() / 2}, 11,
                     lit ? 0xFFFFFF : ui::highlight);
}

} // namespace a320
