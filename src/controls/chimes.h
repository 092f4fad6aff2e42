#pragma once

#include "platform/sound.h"

namespace a320 {

/// The single chime.
extern const Sound MasterCautionSound;
/// One beat of the continuous repetitive chime.
extern const Sound MasterWarningSound1;
/// One call of the cavalry charge.
extern const Sound MasterWarningSound2;

} // namespace a320
