/*
 * Resets the MCDU to a screen with no page on it, and brings a wanted page to the front by
 * reordering the panel's children.
 */
#include "mcdu/fmgc_display_manager.h"

#include "mcdu/drawings/pages.h"

namespace a320 {

void FmgcDisplayManager::initialise(Sprite& panel) {
    panel_ = &panel;
    resetAllDisplays();
}

void FmgcDisplayManager::resetAllDisplays() {
    if (!panel_)
        return;
    panel_->child(mcduScreen::standbyPage).hide();
    for (const mcduScreen::Page& page : mcduScreen::pages())
        panel_->child(page.clipName).hide();
}

void FmgcDisplayManager::showDisplay(Sprite& panel, const QString& clipName) {
    DisplayObject& page = panel.child(clipName);
    panel.child(mcduScreen::standbyPage).hide();
    page.show();
    // The scratchpad comes straight after the pages.
    const auto scratchPad = std::ranges::find(panel.children(), &panel.child("scratchPad"));
    // The last child before the scratchpad is the topmost page; swapping with it puts this page
    // over the others but still under the scratchpad.
    panel.swapChildren(page, **std::prev(scratchPad));
}

} // namespace a320
