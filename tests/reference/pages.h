#pragma once

#include "reference/sighting.h"

namespace a320 {
struct NameTables;
struct Reference;
} // namespace a320

/// The reference's Markdown pages.
namespace a320::reference {

/// The one command that makes the reference again, for whoever finds it out of date.
inline constexpr auto remake = "tools/make-reference.sh";

/// Writes the index and the pages of panels, screens and the MCDU into `reference`, each row
/// from the first variant (in the order of allVariants) whose trainer bound it.
void writePages(const std::vector<Sighting>& sightings, NameTables& tables, Reference& reference);

} // namespace a320::reference
