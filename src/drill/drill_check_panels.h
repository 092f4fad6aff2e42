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

    /// What is wrong with a "STATE ACHIEVED" key's position.
    struct PositionProblem {
        /// Follows "position".
        QString text;
        /// The key then never counts; else it counts, but not as the author may think.
        bool never = true;
    };
    /// What is wrong with a "STATE ACHIEVED" key with that position, in upper case, on the
    /// control; nothing when it counts there.
    static std::optional<PositionProblem> positionProblem(const DisplayObject& control,
                                                          const QString& position);

    /// The object of a screen row, found in its display as the graphics would bind it, if the
    /// display has been made; nothing else is made for it.
    const DisplayObject* screenObject(const QString& entryKey, const QString& name) const;

    /// What keeps a panel command's parameter, named in upper case, from doing on the control
    /// what it asks; nothing when it does.
    static std::optional<QString> parameterProblem(const DisplayObject& control,
                                                   const QString& parameter, const QString& value);

    /// The commands that act on a screen object, by their words in the screens' reference; every
    /// object takes visible and colour besides.
    static QStringList commandsOf(const DisplayObject& object);

    void clear();

private:
    const Sprite* picture(const QString& panelId);

    const DrillContext& context_;
    /// Made on first use, for one load.
    std::unique_ptr<Sprite> holder_;
    std::map<QString, const Sprite*> pictures_;
};

} // namespace a320
