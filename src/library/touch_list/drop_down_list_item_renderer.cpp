#include "library/touch_list/drop_down_list_item_renderer.h"

#include "library/drawings/symbols.h"

namespace a320 {
namespace {

constexpr TextFormat labelFormat{Face::ProseBold, 12, 0x818181, Align::Left, Anchor::Middle};
constexpr QPointF labelStart(10, 21);
constexpr Colour shade = 0x666666;

} // namespace

void DropDownListItemRenderer::setData(const QString& label) {
    data_ = label;
    redraw();
}

void DropDownListItemRenderer::createParts() {
    addField(labelStart, "label", labelFormat);
}

void DropDownListItemRenderer::updateParts() {
    Shape& ground = graphics().clear();
    ground.rect({0, 0, itemWidth() + 2, itemHeight()}, filled(0xDDDDDD));
    ground.rect({3, itemHeight(), itemWidth() - 5, 1}, filled(shade));
    if (lit())
        ground.rect({0, 0, itemWidth(), itemHeight()}, filled(shade, 0.9));

    auto& label = child<TextField>("label");
    label.setText(oneLine(data_));
    label.setColour(lit() ? 0xFFFFFF : labelFormat.colour);
    label.fitInto(itemWidth() - 2 * labelStart.x());
}

} // namespace a320
