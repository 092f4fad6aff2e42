/*
 * Wraps the Clock's tickets and frame callbacks in objects that cancel them when destroyed. A
 * filled `ticket_` or `id_` means running, which makes a second start() or stop() harmless.
 */
#include "platform/timer.h"

namespace a320 {

Timer::Timer(double seconds, Mode mode, Clock::Callback callback)
    : seconds_(seconds), mode_(mode), callback_(std::move(callback)) {}

void Timer::start() {
    if (!ticket_)
        ticket_ = Clock::instance().after(seconds_, *this, [this] { fire(); });
}

void Timer::restart() {
    stop();
    start();
}

void Timer::stop() {
    if (ticket_)
        Clock::instance().cancel(*std::exchange(ticket_, std::nullopt));
}

void Timer::fire() {
    // The ticket is settled before the callback runs, so the callback may stop the timer, or start
    // a one-shot again. A repetition reads `seconds_` afresh, which is where a new interval takes
    // effect.
    if (mode_ == Repeating)
        ticket_ = Clock::instance().repeat(*ticket_, seconds_, *this, [this] { fire(); });
    else
        ticket_.reset();
    // A copy, because the callback may destroy this timer.
    const auto callback = callback_;
    callback();
}

void FrameTicker::start() {
    if (!id_)
        id_ = Clock::instance().addFrameCallback(phase_, callback_);
}

void FrameTicker::stop() {
    if (id_)
        Clock::instance().removeFrameCallback(phase_, *std::exchange(id_, std::nullopt));
}

} // namespace a320
