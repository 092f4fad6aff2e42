/*
 * Gives unbound rows that suit the variant their objects, looked up by instance name. Bound rows
 * are skipped, so a pass can be repeated to pick up what was missing, or what has since been
 * destroyed and so cleared its QPointer.
 */
#include "mapping/binding.h"

namespace a320 {
namespace {

DisplayObject* findScreenObject(const MappingRow& row, const Sprite& display) {
    const QString& name = row.sceneData.name;
    // Both engines' gauges have a part called `donut`, so "eng1_n1_gauge.donut" looks only inside
    // `eng1_n1_gauge`. A wider search could return the other engine's part.
    if (row.dotted()) {
        const auto* parent = display.findChild<Sprite>(row.xmlData.name.section('.', 0, 0));
        return parent ? parent->findChild(name) : nullptr;
    }
    // A direct child wins over a deeper object of the same name.
    if (DisplayObject* direct = display.findChild(name))
        return direct;
    for (const DisplayObject* child : display.children())
        if (const auto* container = dynamic_cast<const Sprite*>(child))
            if (DisplayObject* nested = container->findChild(name))
                return nested;
    // The selected altitude's mark lies deeper still, on the strip inside the altitude tape.
    return display.findDescendant(name);
}

} // namespace

void bindScreenRows(std::vector<MappingRow>& rows, const Sprite& display, const QString& variant) {
    for (MappingRow& row : rows)
        if (!row.bound() && row.appliesTo(variant))
            row.sceneData.object = findScreenObject(row, display);
}

std::vector<DisplayObject*> bindChildRows(std::vector<MappingRow>& rows, const Sprite& holder,
                                          const QString& variant) {
    std::vector<DisplayObject*> found;
    for (MappingRow& row : rows) {
        if (row.bound() || !row.appliesTo(variant))
            continue;
        row.sceneData.object = holder.findChild(row.sceneData.name);
        if (row.bound())
            found.push_back(row.object());
    }
    return found;
}

} // namespace a320
