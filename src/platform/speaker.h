#pragma once

#include "platform/sound.h"

namespace a320 {

/// The machine's default audio device. A machine without one stays silent.
class Speaker : public SoundOutput {
public:
    /// Wakes the audio system, so that the first chime does not have to.
    Speaker();

    std::unique_ptr<QObject> start(const Sound& sound, int times) override;
};

} // namespace a320
