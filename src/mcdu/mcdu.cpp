/*
 * Wires the MCDU's parts to one another and to the panel manager. The constructor only registers a
 * way to build the panel; each time a panel reaches the stage, `startUp` ties the display,
 * scratchpad, keys and paged lists to that new panel.
 */
#include "mcdu/mcdu.h"

#include "mcdu/drawings/pages.h"
#include "mcdu/fmgc_panel.h"
#include "mcdu/fpln_list_holder.h"
#include "panels/panel_manager.h"

namespace a320 {
namespace {

// The table must already hold an entry for FMGC. The keyboard keeps a reference to these rows, so
// the table has to outlive the MCDU.
std::vector<MappingRow>& mcduRows(MappingTable& table) {
    return table.find(PanelManager::FMGC)->elements;
}

} // namespace

// Members are built in the order the header declares them, so `drillKeys`, which takes the
// keyboard, scratchpad and pages, has to stay last.
Mcdu::Mcdu(NameTables& tables, PanelContext& context)
    : pages(mcduRows(tables.SCREEN_OBJECT_MAPPING), context.panels),
      keyboard(mcduRows(tables.PANEL_OBJECT_MAPPING), scratchPad, display),
      drillKeys(mcduRows(tables.PANEL_OBJECT_MAPPING), context.panels, keyboard, scratchPad,
                pages) {
    keyboard.onArrowKey = [this](const QString& keyName) {
        if (FplnListHolder* list = pages.selectedList())
            list->arrowBtnAction(keyName);
    };
    context.panels.registerPanel(PanelManager::FMGC, [this, &context] {
        auto panel = std::make_unique<FMGCPanel>(context);
        // Every opening adds the panel to the stage anew. A mere picture of it never gets there.
        panel->on(Staging::Added, this, &Mcdu::startUp);
        return panel;
    });
}

void Mcdu::initialise(EventDispatcher& stage) {
    keyboard.initialise(stage);
}

void Mcdu::resetDrill() {
    drillKeys.withdraw();
    for (FplnListHolder* list : pages.lists())
        list->rewind();
    keyboard.setEnabled(false);
    // `setEnabled` leaves the arrows as they are; this takes them too.
    keyboard.allKeysDisable();
    // Closing the keyboard takes at most the top line of the scratchpad, this the whole stack.
    scratchPad.clearAll();
}

void Mcdu::startUp(const Event& added) {
    auto& panel = *added.targetAs<Sprite>();
    display.initialise(panel);
    scratchPad.initialise(panel.child<TextField>("scratchPad"));
    keyboard.listenToKeys(panel);
    for (const mcduScreen::Page& page : mcduScreen::pages())
        if (page.list && page.list->paged)
            panel.child<Sprite>(page.clipName)
                .child(page.list->holderName)
                .on(FplnListHolder::LAID_OUT, this, &Mcdu::onListLaidOut);
}

void Mcdu::onListLaidOut(const Event& event) {
    const auto& list = *event.targetAs<FplnListHolder>();
    keyboard.allLskKeysDisable();
    keyboard.arrowKeysDisable({"up", "down"});
    // Up leads to the next page: the first of three pages opens up alone, the second both arrows.
    if (list.hasNextPage())
        keyboard.arrowKeysEnable({"up"});
    if (list.hasPreviousPage())
        keyboard.arrowKeysEnable({"down"});
}

} // namespace a320
