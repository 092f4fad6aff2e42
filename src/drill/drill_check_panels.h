#pragma once

#include "drill/drill_context.h"

namespace a320 {

/// The controls that a drill names, as the runners would bind them, looked at in copies of their
/// panels: the check binds no row of the table and opens no panel.
class PanelCheck {
public:
    explicit PanelCheck(const DrillContext& context) : context_(context) {}

    /// The table's rows of that drill name, each bound to the copy's control, or left unbound as
    /// the runners would leave it. Empty when the panel has no row of that name.
    std::vector<MappingRow> rowsNamed(const QString& panelId, const QString& name);

    /// What keeps a "STATE ACHIEVED" key with that position, in upper case, from ever counting
    /// on the control; nothing when it can count.
    static std::optional<QString> positionProblem(const DisplayObject& control,
                                                  const QString& position);

    void clear();

private:
    const Sprite* picture(const QString& panelId);

    const DrillContext& context_;
    /// Made on first use, for one load.
    std::unique_ptr<Sprite> holder_;
    std::map<QString, const Sprite*> pictures_;
};

} // namespace a320
