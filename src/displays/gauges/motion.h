#pragma once

#include "core/tween_reference.h"
#include "displays/screen_commands.h"

namespace a320 {

/// The time and easing of a command, starting at once.
inline TweenOptions motionOf(const ParameterRecord& parameter) {
    return {.time = parameter.time, .ease = TweenReference::getEaseType(parameter.ease)};
}

} // namespace a320
