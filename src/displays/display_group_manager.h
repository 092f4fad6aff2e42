#pragma once

#include "displays/display_groups.h"

namespace a320 {

/// Keeps one of the flight desk's three display groups in view.
class DisplayGroupManager {
public:
    static constexpr auto CAPT_PFD_ND = "CAPT_PFD_ND";
    static constexpr auto EWD_SD = "EWD_SD";
    static constexpr auto FO_PFD_ND = "FO_PFD_ND";

    /// Hides the groups and has each place its displays.
    void initialise(Sprite& flightDesk);

    void openDisplayGroup(const QString& id);
    void closeDisplayGroup();

    /// The group opened last, also after it has been closed.
    DisplayGroup* visibleDisplayGroup() const { return visibleDisplayGroup_; }
    const QString& visibleDisplayGroupID() const { return visibleDisplayGroupID_; }

private:
    QPointer<Sprite> flightDesk_;
    QPointer<DisplayGroup> visibleDisplayGroup_;
    QString visibleDisplayGroupID_;
};

} // namespace a320
