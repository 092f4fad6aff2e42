#include "mcdu/drawings/screen.h"

#include "mcdu/mcdu_display_manager.h"

namespace a320::mcduScreen {
namespace {

/// A little below the standard size, in cells of the same width, so that brackets and strokes keep
/// clear of the next line.
TextFormat formatOf(const Item& item) {
    using Display = McduDisplayManager;
    const auto kind = item.large ? Display::TEXTFORMAT_BIG : Display::TEXTFORMAT_SMALL;
    return Display::makeTextFormat(kind, item.colour, item.place.align)
        .sized(16.5)
        .spaced(0.075)
        .pitched(linePitch);
}

Colour colourWhileBlank(const QString& text, Colour written) {
    if (text.contains(u'☐'))
        return Colours::AMBER;
    return text.startsWith(u'-') ? Colours::WHITE : written;
}

} // namespace

TextField& drawItem(Sprite& holder, const Item& item) {
    const TextFormat format = formatOf(item);
    const QString text = item.text;
    TextField& field = holder.addField(item.place.point(), item.name, format);
    field.setRuns({{text, format.in(colourWhileBlank(text, item.colour))}});
    field.setVisible(item.visible);
    return field.fitInto(item.cells * cellWidth);
}

void drawItems(Sprite& holder, std::span<const Item> items) {
    for (const Item& item : items)
        drawItem(holder, item);
}

} // namespace a320::mcduScreen
