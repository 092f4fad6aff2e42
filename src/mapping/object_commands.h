#pragma once

#include "stage/display_object.h"

#include <QStringList>

#include <optional>

namespace a320 {

/// The display commands, beyond `visible` and `colour` which every object takes, that the
/// object answers: each is asked of it with a checked cast, as the command's operation asks.
QStringList objectCommands(const DisplayObject& object);

/// Whether a drill's `system-set` shows on the control: levers, knobs, switches and readouts take
/// one and show nothing of it, a fire push-button lights.
bool showsSystemState(const DisplayObject& control);

/// Whether a drill's `user-set` with a text moves the control: a knob without a scale, such as
/// a dimmer or the baro knob, only turns under the hand.
bool takesTextUserSet(const DisplayObject& control);

/// The detents of a lever of a known kind, by label, which a key's position must name.
std::optional<QStringList> leverDetents(const DisplayObject& control);

} // namespace a320
