#pragma once

#include "core/aircraft_variant.h"

namespace a320 {

/// Whether anything the trainee does can complete a key on the control that a drill names as
/// PANEL.name, the panel id in capitals, in a build of that variant. Not on a light, which takes
/// no action, nor on a name that the panel table lacks or that no drawing of the variant holds: a
/// key on one would hold its step for ever.
bool actionCanCount(const QString& panelId, const QString& name, AircraftVariant variant);

} // namespace a320
