#pragma once

#include "stage/tweens.h"

namespace a320::TweenReference {

/// The easing that a name such as "Quadratic.easeOut" stands for, in any letter case. Any other
/// name gives linear easing.
Ease getEaseType(const QString& name);

} // namespace a320::TweenReference
