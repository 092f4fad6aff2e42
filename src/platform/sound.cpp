/*
 * Starts sounds and keeps weak pointers to their playbacks, so the caller's pointer alone decides
 * how long one lives. The end is reckoned by the Clock, with or without an output.
 */
#include "platform/sound.h"

namespace a320 {

std::shared_ptr<SoundPlayer::Playback> SoundPlayer::play(const Sound& sound, int times) {
    auto playback = std::make_shared<Playback>();
    playback->name = sound.name;
    // Half a second played three times ends 1.5 seconds from now.
    playback->end = Clock::instance().now() + Clock::fromSeconds(sound.seconds * times);
    if (output_)
        playback->voice = output_->start(sound, times);
    std::erase_if(playbacks_, [](const auto& earlier) { return earlier.expired(); });
    playbacks_.push_back(playback);
    return playback;
}

QStringList SoundPlayer::playing() const {
    QStringList names;
    // A playback may still be held after its sound has ended, so both its life and its end are
    // checked.
    for (const auto& known : playbacks_)
        if (const auto playback = known.lock(); playback && Clock::instance().now() < playback->end)
            names.append(playback->name);
    return names;
}

} // namespace a320
