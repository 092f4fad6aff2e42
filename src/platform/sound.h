#pragma once

#include "platform/clock.h"

#include <QStringList>
#include <memory>
#include <vector>

namespace a320 {

/// A sound that is computed, not recorded.
struct Sound {
    const char* name;
    double seconds;
    /// The wave at a time since the start, within -1..1.
    double (*wave)(double seconds);
};

/// Where sounds are heard. One plays until it ends or the object given for it is dropped.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    virtual std::unique_ptr<QObject> start(const Sound& sound, int times) = 0;
};

/// Plays sounds, and knows by the Clock which are playing, whether or not anybody can hear them.
class SoundPlayer {
public:
    /// One playing of a sound. Dropping it stops the sound.
    struct Playback {
        const char* name;
        Clock::Ticks end;
        std::unique_ptr<QObject> voice;
    };

    /// Without an output everything plays in silence.
    void setOutput(std::unique_ptr<SoundOutput> output) { output_ = std::move(output); }

    [[nodiscard]] std::shared_ptr<Playback> play(const Sound& sound, int times = 1);
    /// The names of the sounds that play now, the oldest first.
    QStringList playing() const;

private:
    std::unique_ptr<SoundOutput> output_;
    std::vector<std::weak_ptr<Playback>> playbacks_;
};

} // namespace a320
