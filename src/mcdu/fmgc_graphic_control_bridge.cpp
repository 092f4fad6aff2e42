/*
 * Takes the display commands of a drill to the screen rows that they name. A call finds the page's
 * row, binds it to its clip if it is not yet bound, writes each command to a field or to the
 * page's list, and only then shows the page if asked. The name remembered at that point later
 * picks the selected list.
 */
#include "mcdu/fmgc_graphic_control_bridge.h"

#include "mapping/binding.h"
#include "mapping/kvo_trainer_controller.h"
#include "mcdu/fmgc_display_manager.h"
#include "mcdu/fpln_list_holder.h"
#include "panels/panel_manager.h"

#include <QRegularExpression>

namespace a320 {
namespace {

/// Such as "wpt3.ALTITUDE".
bool isListCell(const QString& name) {
    // The pattern may match anywhere in the name: it wants a digit before the dot and a non-digit
    // after it, as in the "t3.AL" of "wpt3.ALTITUDE", so a number such as "12.5" is no cell.
    static const QRegularExpression cell(R"(\S\d[.]\D\S)");
    return name.contains(cell);
}

FplnListHolder* listOf(const MappingRow& page) {
    for (const MappingRow& field : page.elements)
        if (auto* list = dynamic_cast<FplnListHolder*>(field.object()))
            return list;
    return nullptr;
}

void initialiseFmgcScreenDisplayObject(MappingRow& page, const Sprite& panel) {
    auto& clip = panel.child<Sprite>(page.sceneData.name);
    page.sceneData.object = &clip;
    // The fields serve every variant.
    bindChildRows(page.elements, clip, {});
}

void write(MappingRow& page, const McduElement& element) {
    // A field found by name goes first; the list gets only what no field claims, and the rest is
    // dropped.
    if (MappingRow* field = findRow(page.elements, element.name))
        KvoTrainerController::initialiseScreenElementData(*field, element.property,
                                                          element.parameters);
    else if (FplnListHolder* list = listOf(page); list && isListCell(element.name))
        list->fmgcListElement(element.name, element.parameters);
}

} // namespace

void FmgcGraphicControlBridge::fmgcDrillElementHandler(const QString& page,
                                                       const std::vector<McduElement>& elements,
                                                       Sprite* panel, bool select) {
    if (!panel) {
        panel = &panels_.openPanel(PanelManager::FMGC);
        // The panel is still written to below, so closing has to leave it alive.
        panels_.closePanel();
    }
    if (page.isEmpty() && !elements.empty())
        writeWithoutPage(elements.front(), *panel);

    MappingRow* row = findRow(rows_, page);
    if (!row || !row->isPage())
        return;
    if (!row->bound())
        initialiseFmgcScreenDisplayObject(*row, *panel);
    for (const McduElement& element : elements)
        write(*row, element);
    if (select) {
        fmgcSelectedScreen_ = page;
        FmgcDisplayManager::showDisplay(*panel, row->sceneData.name);
    }
}

void FmgcGraphicControlBridge::writeWithoutPage(const McduElement& element, const Sprite& panel) {
    MappingRow* row = findRow(rows_, element.name);
    if (!row || row->isPage())
        return;
    // Looked up afresh at each write, so the row follows whichever panel was passed.
    row->sceneData.object = panel.findChild(row->sceneData.name);
    KvoTrainerController::initialiseScreenElementData(*row, element.property, element.parameters);
}

FplnListHolder* FmgcGraphicControlBridge::selectedList() const {
    const MappingRow* page = findRow(rows_, fmgcSelectedScreen_);
    return page ? listOf(*page) : nullptr;
}

std::vector<FplnListHolder*> FmgcGraphicControlBridge::lists() const {
    std::vector<FplnListHolder*> found;
    // A page not yet bound has no field objects, and casting null finds no list, so it is left
    // out.
    for (const MappingRow& page : rows_)
        if (FplnListHolder* list = listOf(page))
            found.push_back(list);
    return found;
}

} // namespace a320
