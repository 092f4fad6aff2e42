#include "reference/pages.h"

#include "core/aircraft_variant.h"
#include "mapping/name_tables.h"
#include "mcdu/drawings/pages.h"
#include "panels/overview/hotspots.h"
#include "panels/panel_manager.h"
#include "reference/describe.h"
#include "reference/markdown.h"
#include "reference/reference.h"

namespace a320::reference {
namespace {

QString calloutOf(const QString& id) {
    for (const Hotspot& hotspot : hotspots)
        if (id == QLatin1String(hotspot.id))
            return QString::fromLatin1(hotspot.callout);
    return {};
}

/// Writes a table's rows, each from the first variant whose trainer bound it.
class Writer {
public:
    Writer(const std::vector<Sighting>& sightings, Reference& reference)
        : sightings_(sightings), reference_(reference) {}

    QString picture(const QString& name, const QString& caption) {
        reference_.pictureNames << name;
        return QString("![%1](%2)\n\n").arg(caption, name);
    }

    /// The row's cells, or a note that no variant found its object.
    QStringList cellsOf(Bound Sighting::*table, const QString& key, size_t index,
                        const MappingRow& row, size_t width) const {
        for (size_t variant = 0; variant < sightings_.size(); ++variant) {
            const auto& cells = (sightings_[variant].*table).at(key);
            if (!row.appliesTo(variantName(allVariants[variant])))
                continue;
            if (index < cells.size() && cells[index])
                return *cells[index];
        }
        QStringList missing{"no object"};
        while (size_t(missing.size()) < width)
            missing << QString();
        return missing;
    }

    /// The same in every variant.
    QStringList ndModes(const QString& key) const {
        const auto found = sightings_.front().ndModes.find(key);
        return found == sightings_.front().ndModes.end() ? QStringList() : found->second;
    }

private:
    const std::vector<Sighting>& sightings_;
    Reference& reference_;
};

QString ndModesText(const QStringList& modes) {
    if (modes.isEmpty())
        return {};
    QStringList numbered;
    for (int frame = 0; frame < modes.size(); ++frame)
        numbered << code(QString::number(frame + 1)) + ' ' + code(modes[frame]);
    return "Its mode is its frame. A graphics step's `screen` of this name picks it by number with "
           "`gotoFrame`, written after `name`: " +
           numbered.join(", ") + ".\n\n";
}

/// A page's list of rows, which a drill fills cell by cell.
QString listText(const QString& pageClip) {
    for (const mcduScreen::Page& page : mcduScreen::pages()) {
        if (pageClip != QLatin1String(page.clipName) || !page.list)
            continue;
        QStringList cells;
        for (const mcduScreen::Item& cell : page.list->cells)
            cells << code(cell.name);
        return QString(
                   "Its list shows %1 rows at a time. An element named ROW.CELL writes one cell "
                   "of a row, such as `wpt1.WAYPOINT`: ROW is a name of the drill's own, and "
                   "the first element that names it adds the row at the end of the list. "
                   "The cells: %2. A key `FMGC.lskL.ROW` or `FMGC.lskR.ROW` is the "
                   "line-select key beside that row, wherever the arrows have moved it.\n\n")
            .arg(page.list->listLength)
            .arg(cells.join(", "));
    }
    return {};
}

QString screenRowsText(Writer& writer, Bound Sighting::*table, const QString& key,
                       const std::vector<MappingRow>& rows) {
    if (rows.empty())
        return "No object of this screen is in the table.\n\n";
    QString text = tableHead({"name", "object", "variants", "kind", "commands", "frames"});
    for (size_t index = 0; index < rows.size(); ++index) {
        const MappingRow& row = rows[index];
        text += tableLine(QStringList{code(row.xmlData.name), objectColumn(row), variantsOf(row)} +
                          writer.cellsOf(table, key, index, row, 3));
    }
    return text + '\n';
}

QByteArray screensText(Writer& writer, NameTables& tables) {
    QString text = "# Screens\n\n"
                   "The objects that a graphics step or the default phase names, by screen key. "
                   "Every object takes `visible` and `colour`; the column of commands lists the "
                   "others that it acts on. A command that an object does not take is ignored.\n\n";
    for (auto& [key, entry] : tables.SCREEN_OBJECT_MAPPING.entries()) {
        if (key == "FMGC")
            continue;
        text += "## " + key + "\n\n";
        if (displayClassOf(key))
            text += writer.picture("pictures/screen-" + key + ".png", key);
        else
            text += "No display serves this key: a command to it changes nothing.\n\n";
        text += ndModesText(writer.ndModes(key));
        text += screenRowsText(writer, &Sighting::screens, key, entry.elements);
    }
    return text.toUtf8();
}

QByteArray mcduText(Writer& writer, NameTables& tables) {
    QString text = "# MCDU\n\n"
                   "The pages that a screen named `FMGC` shows, and the fields that its elements "
                   "write. The picture is that of the panel [FMGC](panels.md#fmgc).\n\n";
    for (MappingRow& row : tables.SCREEN_OBJECT_MAPPING.find("FMGC")->elements) {
        text += "## " + row.xmlData.name + "\n\n";
        if (!row.isPage())
            text += "Not a page: a screen without parameters writes it.\n\n";
        else
            text += listText(row.sceneData.name);
        text += screenRowsText(writer, &Sighting::mcdu, row.xmlData.name,
                               row.isPage() ? row.elements : std::vector{row});
    }
    return text.toUtf8();
}

QByteArray panelsText(Writer& writer, NameTables& tables) {
    QString text = "# Panels\n\n"
                   "The controls that a `panel` command or a `key` names, as PANEL.name. A key "
                   "counts either at any action on the control or only when the control is left "
                   "at the key's `position`, which the last but one column explains. The last "
                   "column says which attributes of a `panel` command the control takes.\n\n";
    for (const QString& id : PanelManager::panelIds()) {
        const QString callout = calloutOf(id);
        text += "## " + id + "\n\n";
        text += callout.isEmpty() ? "It has no hotspot: only a drill opens it.\n\n"
                                  : "Its hotspot in the overview reads " + code(callout) + ".\n\n";
        text += writer.picture("pictures/panel-" + id + ".png", id);
        const MappingEntry* entry = tables.PANEL_OBJECT_MAPPING.find(id);
        if (!entry || entry->elements.empty()) {
            text += "No control of this panel is in the table.\n\n";
            continue;
        }
        text += tableHead({"name", "object", "kind", "a key counts", "position", "the drill sets"});
        for (size_t index = 0; index < entry->elements.size(); ++index) {
            const MappingRow& row = entry->elements[index];
            // A row of other variants is marked by them, as in the other tables.
            const QString name = row.xmlData.variant.isEmpty()
                                     ? code(row.xmlData.name)
                                     : code(row.xmlData.name) + " (" + variantsOf(row) + ")";
            text += tableLine(QStringList{name, objectColumn(row)} +
                              writer.cellsOf(&Sighting::panels, id, index, row, 4));
        }
        text += '\n';
    }
    return text.toUtf8();
}

QByteArray indexText(NameTables& tables) {
    QString text =
        "# Reference of panels and pages\n\n"
        "What a drill can name, read from the running trainer of each variant and from the two "
        "name tables. Do not edit it: after a change to a panel, a display or a table, make it "
        "again with\n\n"
        "    " +
        QString(remake) +
        "\n\n"
        "and commit what changed. The tests fail while the text is out of date. The pictures "
        "are of the EISII variant, at rest, at one pixel per stage unit.\n\n"
        "- [Panels](panels.md): each panel id with its picture, and the controls that `panel` "
        "commands and `key`s name.\n"
        "- [Screens](screens.md): each screen key with its picture, the objects that "
        "graphics steps and the default phase name, and the modes of the NDs.\n"
        "- [MCDU](mcdu.md): the pages of the `FMGC` screen, their fields, and the cells of "
        "the rows of their lists.\n\n"
        "A row of other variants is marked by them; \"no object\" marks a row that found nothing "
        "to bind, so that commands to it change nothing.\n\n"
        "| panel id | hotspot | controls |\n|---|---|---|\n";
    for (const QString& id : PanelManager::panelIds()) {
        const MappingEntry* entry = tables.PANEL_OBJECT_MAPPING.find(id);
        text += tableLine({QString("[%1](panels.md#%2)").arg(id, id.toLower()), code(calloutOf(id)),
                           QString::number(entry ? entry->elements.size() : 0)});
    }
    text += "\n| screen key | objects |\n|---|---|\n";
    for (auto& [key, entry] : tables.SCREEN_OBJECT_MAPPING.entries()) {
        const QString link = key == "FMGC" ? "mcdu.md" : "screens.md#" + key.toLower();
        text +=
            tableLine({QString("[%1](%2)").arg(key, link), QString::number(entry.elements.size())});
    }
    return text.toUtf8();
}

} // namespace

void writePages(const std::vector<Sighting>& sightings, NameTables& tables, Reference& reference) {
    Writer writer(sightings, reference);
    reference.texts["README.md"] = indexText(tables);
    reference.texts["panels.md"] = panelsText(writer, tables);
    reference.texts["screens.md"] = screensText(writer, tables);
    reference.texts["mcdu.md"] = mcduText(writer, tables);
}

} // namespace a320::reference
