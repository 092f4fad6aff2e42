#include "displays/sd_screen_display_manager.h"

#include "displays/display_manager.h"

namespace a320 {

void SDScreenDisplayManager::initSDScreen(const QString& pageId, const QString& layer) {
    writeLayer(pageId, layer.toUpper());
    if (displays_.find(currentSDScreen_))
        displays_.closeDisplay(currentSDScreen_);
    currentSDScreen_.clear();
    for (const QString& page : {default_, systemSelected_, userSelected_})
        if (!page.isEmpty())
            currentSDScreen_ = page;
    if (!currentSDScreen_.isEmpty())
        displays_.showDisplay(currentSDScreen_);
}

// "updateScreen" has no rank: it lets a drill write to a page without choosing that page.
void SDScreenDisplayManager::writeLayer(const QString& pageId, const QString& layer) {
    if (layer == "SELECTEDSCREEN" && pageId == "NONE") {
        systemSelected_.clear();
        return;
    }
    const bool known = pageId.isEmpty() || DisplayManager::displayIds().contains(pageId);
    if (layer == "SELECTEDSCREEN" && !known) {
        // A page that no display serves still takes the screen from the trainee; the drill's
        // last page that can be shown stays.
        userSelected_.clear();
        onUserSelectionDropped();
        return;
    }
    if (!known)
        return;
    if (layer == "USERSELECTED") {
        userSelected_ = pageId;
    } else if (layer == "SELECTEDSCREEN") {
        systemSelected_ = pageId;
        userSelected_.clear();
        onUserSelectionDropped();
    } else if (layer == "DEFAULTSCREEN") {
        default_ = pageId;
    }
}

} // namespace a320
