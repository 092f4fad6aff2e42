#pragma once

#include "stage/display_object.h"

#include <QStringList>

#include <optional>

namespace a320 {

/// The display commands, beyond `visible` and `colour` which every object takes, that the
/// object answers: each is asked of it with a checked cast, as the command's operation asks.
QStringList objectCommands(const DisplayObject& object);

/// The detents of a lever of a known kind, by label, which a key's position must name.
std::optional<QStringList> leverDetents(const DisplayObject& control);

} // namespace a320
