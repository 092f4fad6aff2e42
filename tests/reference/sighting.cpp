/*
 * Makes one trainer bind the rows of its name tables and records what each row found. sight() sets
 * off the binding through the drill runners before cellsOf() reads the rows, since a row holds the
 * object it found. screenCell() and panelCell() turn a bound row into its lines.
 */
#include "reference/sighting.h"
#include "controls/guards.h"

#include "displays/display_manager.h"
#include "drill/mcdu_link.h"
#include "drill/screen_rows.h"
#include "driver/deck.h"
#include "mapping/tables/panel_table.h"
#include "reference/describe.h"
#include "reference/markdown.h"

namespace a320::reference {
namespace {

/// One cell for each row, by the row and the object it found.
template <typename Describe>
Cells cellsOf(const std::vector<MappingRow>& rows, Describe describe) {
    // An unbound row still gets a cell, so cells and rows match by index: of three rows with the
    // second unbound, the result is lines, nothing, lines.
    Cells cells;
    cells.reserve(rows.size());
    for (const MappingRow& row : rows)
        cells.push_back(row.bound() ? std::optional(describe(row, *row.object())) : std::nullopt);
    return cells;
}

QStringList screenCell(const MappingRow&, const DisplayObject& object) {
    return {kindOf(object), commandsOf(object), framesOf(object)};
}

QStringList panelCell(const QString& panelId, AircraftVariant variant, const MappingRow& row,
                      const DisplayObject& control) {
    const bool guard = dynamic_cast<const SwitchGuard*>(&control) != nullptr;
    // Whether an action can count is asked first; being a guard only chooses the wording when it
    // cannot.
    const QString positions =
        actionCanCount(panelId, row.xmlData.name, variant) ? positionsOf(control, row)
        : guard ? "none: it opens to a rest of the pointer while a key names the control below it, "
                  "so a key names that control"
                : "none: it takes no action, so no key on it can count";
    return {kindOf(control), code(row.xmlData.property.value(0)), positions, settingsOf(control)};
}

} // namespace

Sighting sight(Deck& deck) {
    Sighting seen;
    DrillRunners& runners = deck.trainer().drillRunners;
    NameTables& tables = deck.trainer().nameTables;
    for (auto& [key, entry] : tables.SCREEN_OBJECT_MAPPING.entries()) {
        if (key == "FMGC")
            continue;
        if (displayEntry(runners.context, key))
            initialiseScreenObjectData(runners.context, entry);
        seen.screens[key] = cellsOf(entry.elements, screenCell);
    }
    const ScreenElements scratchPad{
        XmlDrillScreenElement(XmlElement::parse(R"(<element name="scratchPad"/>)"))};
    // The rows are taken by reference, so what the handler binds in the table is seen here. A page
    // gives one cell for each of its own rows; any other row stands as a list of one, copied after
    // the handler has run.
    for (MappingRow& row : tables.SCREEN_OBJECT_MAPPING.find("FMGC")->elements) {
        const QString page = row.isPage() ? row.xmlData.name : QString();
        runners.context.mcdu->fmgcDrillElementHandler(page, scratchPad, nullptr, false);
        seen.mcdu[row.xmlData.name] =
            cellsOf(row.isPage() ? row.elements : std::vector{row}, screenCell);
    }
    for (const char* nd : {DisplayManager::CAPT_ND, DisplayManager::FO_ND})
        if (const Clip* display = deck.trainer().displayManager.find<Clip>(nd))
            seen.ndModes[nd] = display->labels();
    for (auto& [key, entry] : tables.PANEL_OBJECT_MAPPING.entries()) {
        // The result is dropped: the lookup is made for the binding it sets off. An entry without
        // rows has no name to look up and yields an empty list.
        if (!entry.elements.empty())
            runners.panelCommands.controlsNamed(key, entry.elements.front().xmlData.name);
        const AircraftVariant variant = deck.trainer().variant;
        seen.panels[key] =
            cellsOf(entry.elements,
                    [&panel = key, variant](const MappingRow& row, const DisplayObject& control) {
                        return panelCell(panel, variant, row, control);
                    });
    }
    return seen;
}

} // namespace a320::reference
