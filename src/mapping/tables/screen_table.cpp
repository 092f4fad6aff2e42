/*
 * Turns the compact screen rows into mapping rows and fills the screen mapping. The constructor
 * calls four helpers in turn; the one for the system pages stores each of its lists through
 * addEntry, which runs makeRows and replaces whatever the key held before.
 */
#include "mapping/name_tables.h"
#include "mapping/tables/screen_row.h"

namespace a320 {
namespace screenRows {
namespace {

QStringList words(const char* list) {
    return QString::fromLatin1(list).split(' ', Qt::SkipEmptyParts);
}

ParameterRecord parameterRecord(Row::Defaults defaults) {
    switch (defaults) {
    case Row::Plain:
        return {.value = QString()};
    case Row::Tweened:
        return {.value = "100", .time = 2, .ease = "Quadratic.easeOut"};
    case Row::TweenedWithoutEase:
        return {.value = "100", .time = 2};
    case Row::Empty:
        break;
    }
    // Reached for Empty, which leaves every member at its own default.
    return {};
}

} // namespace

std::vector<MappingRow> makeRows(Rows rows) {
    std::vector<MappingRow> made;
    made.reserve(rows.size());
    for (const Row& row : rows) {
        QStringList property = words(row.commands);
        // Goes in front of the other commands: a pointer row that offers "text" ends with
        // pointerPosition, then text.
        if (row.isPointer)
            property.prepend("pointerPosition");
        made.push_back(
            {.sceneData = {.name = row.instanceName},
             .xmlData = {words(row.variants), row.name, property, parameterRecord(row.defaults)}});
    }
    return made;
}

MappingEntry& addEntry(MappingTable& table, const QString& key, Rows rows) {
    return table.entries()[key] = {.type = key, .elements = makeRows(rows)};
}

} // namespace screenRows

ControllableScreenObjectMapping::ControllableScreenObjectMapping() {
    screenRows::addEcamEntries(*this);
    screenRows::addSystemPageEntries(*this);
    screenRows::addFlightDisplayEntries(*this);
    screenRows::addMcduEntries(*this);
}

} // namespace a320
