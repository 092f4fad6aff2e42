/*
 * Looks up rows by drill name and entries by key, giving a pointer into the container, or null if
 * none matches.
 */
#include "mapping/mapping_row.h"

namespace a320 {

MappingRow* findRow(std::vector<MappingRow>& rows, const QString& name) {
    for (MappingRow& row : rows)
        if (row.xmlData.name == name)
            return &row;
    return nullptr;
}

MappingEntry* MappingTable::find(const QString& key) {
    const auto found = entries_.find(key);
    return found == entries_.end() ? nullptr : &found->second;
}

} // namespace a320
