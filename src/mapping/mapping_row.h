#pragma once

#include "displays/screen_commands.h"

#include <map>

namespace a320 {

/// The cockpit's side of a row.
struct SceneData {
    /// The instance name within the display, panel or MCDU page.
    QString name;
    /// Set once the row is bound.
    QPointer<DisplayObject> object;
};

/// Joins a name that drills use to an object of the cockpit.
struct MappingRow {
    SceneData sceneData;
    XmlData xmlData;
    /// The fields of an MCDU page. Such a row takes no commands itself.
    std::vector<MappingRow> elements;

    DisplayObject* object() const { return sceneData.object; }
    bool bound() const { return object() != nullptr; }
    bool isPage() const { return !elements.empty(); }
    /// A dotted row, "parent.child", names a part of one of the display's children.
    bool dotted() const { return xmlData.name.contains('.'); }
    bool appliesTo(const QString& variant) const {
        return xmlData.variant.isEmpty() || xmlData.variant.contains(variant);
    }
};

/// The first row of that drill name, bound or not.
MappingRow* findRow(std::vector<MappingRow>& rows, const QString& name);

/// The rows of one display or panel.
struct MappingEntry {
    /// The display id or panel id; empty where no display holds the objects.
    QString type;
    std::vector<MappingRow> elements;
    /// Graphic control has bound this entry.
    bool filedData = false;
};

/// Entries by key. Rows change in place and never move, so they may be pointed at.
class MappingTable {
public:
    MappingTable() = default;
    Q_DISABLE_COPY_MOVE(MappingTable)

    MappingEntry* find(const QString& key);
    std::map<QString, MappingEntry>& entries() { return entries_; }

private:
    std::map<QString, MappingEntry> entries_;
};

} // namespace a320
