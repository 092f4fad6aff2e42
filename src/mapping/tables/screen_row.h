#pragma once

#include "mapping/mapping_row.h"

/// The notation of the screen table. A bare name is an object of that instance name in every
/// variant; lists are words with spaces between them.
namespace a320::screenRows {

struct Row {
    enum Defaults { Plain, Tweened, TweenedWithoutEase, Empty };

    constexpr Row(const char* drillName) : name(drillName), instanceName(drillName) {}

private:
    // Before its callers, or clang cannot use it in their constant evaluation.
    template <typename T>
    constexpr Row with(T Row::*field, T value) const {
        Row changed = *this;
        changed.*field = value;
        return changed;
    }

public:
    constexpr Row instance(const char* value) const { return with(&Row::instanceName, value); }
    constexpr Row only(const char* value) const { return with(&Row::variants, value); }
    /// Commands for the debug window to offer. A drill may send any command to any row.
    constexpr Row offers(const char* value) const { return with(&Row::commands, value); }
    constexpr Row starts(Defaults value) const { return with(&Row::defaults, value); }

    const char* name;
    const char* instanceName;
    const char* variants = "";
    const char* commands = "";
    Defaults defaults = Plain;
    bool isPointer = false;
};

constexpr Row text(const char* name) {
    return Row(name).offers("text");
}

constexpr Row position(const char* name) {
    return Row(name).offers("position");
}

/// A dial or a number that moves to its value; it offers "pointerPosition" before anything else.
constexpr Row pointer(const char* name) {
    Row row = Row(name).starts(Row::Tweened);
    row.isPointer = true;
    return row;
}

using Rows = std::span<const Row>;

std::vector<MappingRow> makeRows(Rows rows);

void addEcamEntries(MappingTable& table);
void addSystemPageEntries(MappingTable& table);
void addFlightDisplayEntries(MappingTable& table);
void addMcduEntries(MappingTable& table);

/// For a display whose id is the key.
MappingEntry& addEntry(MappingTable& table, const QString& key, Rows rows);

} // namespace a320::screenRows
