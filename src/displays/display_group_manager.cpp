/*
 * Finds the flight desk's display groups by instance name, hides them and has them create their
 * displays, then keeps at most one group in view. Opening hides the group shown before, looks the
 * id up in the same table and remembers the group it finds. initialise() must run first, because
 * opening searches the flight desk stored there.
 */
#include "displays/display_group_manager.h"

namespace a320 {
namespace {

// The ECAM comes last, so that one of its displays is the current screen after the start.
constexpr std::pair<const char*, const char*> DISPLAYGROUP_INSTANCES[] = {
    {DisplayGroupManager::CAPT_PFD_ND, "mcCaptPfdNdGroup"},
    {DisplayGroupManager::FO_PFD_ND, "mcFoPfdNdGroup"},
    {DisplayGroupManager::EWD_SD, "mcEwdSdGroup"},
};

} // namespace

void DisplayGroupManager::initialise(Sprite& flightDesk) {
    flightDesk_ = &flightDesk;
    for (const auto& [id, name] : DISPLAYGROUP_INSTANCES) {
        auto* group = flightDesk.findChild<DisplayGroup>(name);
        if (!group)
            throw Error(
                "DisplayGroupManager: initialise: failed to find instance on stage called '" +
                QString(name) + "'.");
        group->hide();
        group->onCreate();
    }
}

void DisplayGroupManager::openDisplayGroup(const QString& id) {
    // Hiding comes before the lookup, so an unknown id throws with the old group already hidden
    // but still remembered.
    closeDisplayGroup();
    for (const auto& [known, name] : DISPLAYGROUP_INSTANCES) {
        if (id == known) {
            visibleDisplayGroup_ = &flightDesk_->child<DisplayGroup>(name);
            visibleDisplayGroupID_ = id;
            visibleDisplayGroup_->show();
            return;
        }
    }
    throw Error("DisplayGroupManager: showDisplayGroup: unknown display group ID '" + id + "'");
}

void DisplayGroupManager::closeDisplayGroup() {
    if (visibleDisplayGroup_)
        visibleDisplayGroup_->hide();
}

} // namespace a320
