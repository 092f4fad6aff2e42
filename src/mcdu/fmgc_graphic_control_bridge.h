#pragma once

#include "mapping/mapping_row.h"

namespace a320 {

class FplnListHolder;
class PanelManager;

/// One display command of a drill's MCDU screen.
struct McduElement {
    QString name;
    QString property;
    Record parameters;
};

/// Carries a drill's MCDU screen to the fields and the list of a page.
class FmgcGraphicControlBridge {
public:
    /// `rows` are the MCDU's rows of the screen table.
    FmgcGraphicControlBridge(std::vector<MappingRow>& rows, PanelManager& panels)
        : rows_(rows), panels_(panels) {}

    /// With `select` the page is also shown. Without a page only the first element counts, and can
    /// only name the scratchpad's field. Without a panel the MCDU is opened and closed to reach it.
    void fmgcDrillElementHandler(const QString& page, const std::vector<McduElement>& elements,
                                 Sprite* panel, bool select);

    /// The drill name of the page that was selected last.
    const QString& fmgcSelectedScreen() const { return fmgcSelectedScreen_; }
    /// The list of that page, if it has one.
    FplnListHolder* selectedList() const;
    /// The lists of the pages that drills have used so far.
    std::vector<FplnListHolder*> lists() const;

private:
    void writeWithoutPage(const McduElement& element, const Sprite& panel);

    std::vector<MappingRow>& rows_;
    PanelManager& panels_;
    QString fmgcSelectedScreen_;
};

} // namespace a320
