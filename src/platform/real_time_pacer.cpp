/*
 * Turns a stopwatch into Clock time and wakes the Clock with a single-shot alarm set for its next
 * busy frame. When the alarm fires, the Clock runs the present frame; scheduleChanged() sets the
 * alarm anew or stops it.
 */
#include "platform/real_time_pacer.h"

#include <algorithm>

namespace a320 {
namespace {

constexpr Clock::Ticks ticksPerMillisecond = Clock::ticksPerSecond / 1000;
constexpr Clock::Ticks longestSleepMs = 3'600'000;

} // namespace

RealTimePacer::RealTimePacer() : start_(Clock::instance().now()) {
    stopwatch_.start();
    alarm_.setSingleShot(true);
    alarm_.setTimerType(Qt::PreciseTimer);
    alarm_.callOnTimeout([this] {
        // Forgotten first, or scheduleChanged() would take a frame that is still due for one with
        // a running alarm.
        alarmFrame_.reset();
        Clock::instance().runFrame(present());
    });
    Clock::instance().setPacer(this);
    RealTimePacer::scheduleChanged();
}

RealTimePacer::~RealTimePacer() {
    Clock::instance().setPacer(nullptr);
}

Clock::Ticks RealTimePacer::elapsed() const {
    return start_ + stopwatch_.nsecsElapsed() / 1000 * ticksPerMillisecond / 1000;
}

Clock::Ticks RealTimePacer::present() const {
    // Rounds down to a whole frame: with 100 ticks to a frame, 250 would give 200.
    return elapsed() / Clock::ticksPerFrame * Clock::ticksPerFrame;
}

void RealTimePacer::scheduleChanged() {
    const auto frame = Clock::instance().nextBusyFrame();
    if (frame == alarmFrame_)
        return;
    alarmFrame_ = frame;
    if (!frame) {
        alarm_.stop();
        return;
    }
    // Rounds up to whole milliseconds, since waking early would find the frame not yet reached.
    const auto sleepMs = (*frame - elapsed() + ticksPerMillisecond - 1) / ticksPerMillisecond;
    // An overdue frame gives 0. A distant one is approached in sleeps of an hour, which also keeps
    // the value within an int.
    alarm_.start(static_cast<int>(std::clamp<Clock::Ticks>(sleepMs, 0, longestSleepMs)));
}

} // namespace a320
