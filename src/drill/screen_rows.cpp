/*
 * Finds a display's entry in the screen table and binds its rows to the display. An entry with an
 * empty type counts as absent, so callers get null for it too.
 */
#include "drill/screen_rows.h"

#include "displays/display_manager.h"
#include "mapping/binding.h"
#include "mapping/kvo_trainer_controller.h"

namespace a320 {

MappingEntry* displayEntry(const DrillContext& context, const QString& key) {
    MappingEntry* entry = context.tables.SCREEN_OBJECT_MAPPING.find(key);
    return entry && !entry->type.isEmpty() ? entry : nullptr;
}

void initialiseScreenObjectData(const DrillContext& context, MappingEntry& entry) {
    Display* display = context.displays.find(entry.type);
    // A visible display is bound as it stands, without being hidden.
    if (!display || !display->visible()) {
        display = &context.displays.showDisplay(entry.type);
        display->hide();
    }
    bindScreenRows(entry.elements, *display, context.controller.doreveType());
}

} // namespace a320
