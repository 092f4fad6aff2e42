#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <vector>

namespace a320 {
class Deck;
}

namespace a320::reference {

/// What one variant's trainer has bound: for each table and key, one line per row, or nothing
/// for a row that found no object.
using Cells = std::vector<std::optional<QStringList>>;
using Bound = std::map<QString, Cells>;

struct Sighting {
    Bound screens;
    Bound panels;
    Bound mcdu;
    /// The labels of the frames of the NDs, which are their modes, by display id.
    std::map<QString, QStringList> ndModes;
};

/// Binds every row of the name tables, as drills would on first use.
Sighting sight(Deck& deck);

} // namespace a320::reference
