/*
 * Runs timed calls and frame callbacks from one count of ticks, which moves only in runFrame(). A
 * frame sets the time, runs the calls that are due, then the frame callbacks phase by phase, and
 * wakes the pacer last. The calls are in a map sorted by due time and then by order, so the first
 * entry is the next to run.
 */
#include "platform/clock.h"

#include "platform/log.h"

#include <algorithm>
#include <cmath>

namespace a320 {
namespace {

constexpr Clock::Ticks ticksPerMillisecond = Clock::ticksPerSecond / 1000;
constexpr double longestSeconds = 1e9;

} // namespace

Clock& Clock::instance() {
    static Clock clock;
    return clock;
}

Clock::Ticks Clock::fromSeconds(double seconds) {
    // NaN fails the comparison and gives 0. The cap keeps the product in range: 1e9 seconds are
    // 6e13 ticks.
    return seconds > 0 ? std::llround(std::min(seconds, longestSeconds) * ticksPerSecond) : 0;
}

Clock::Ticks Clock::now() const {
    // Time stands still within a frame, so its callbacks all see the same moment. Between frames
    // the pacer may be ahead of time_, but a reading behind it is not used.
    return pacer_ && !inFrame_ ? std::max(time_, pacer_->present()) : time_;
}

QDateTime Clock::utcNow() const {
    return pacer_ ? QDateTime::currentDateTimeUtc()
                  : utcAtZero_.addMSecs(time_ / ticksPerMillisecond);
}

void Clock::setUtc(const QDateTime& utc) {
    // At 120000 ticks, which are 2000 milliseconds, zero is put two seconds before `utc`. utcNow()
    // uses this only without a pacer.
    utcAtZero_ = utc.addMSecs(-time_ / ticksPerMillisecond);
}

Clock::Ticket Clock::after(double seconds, const QObject& owner, Callback callback) {
    // At least one tick, so that a call which sets itself again cannot hold up a frame.
    const Ticks delay = std::max<Ticks>(fromSeconds(seconds), 1);
    return schedule({now() + delay, nextOrder_++}, owner, std::move(callback));
}

Clock::Ticket Clock::repeat(Ticket previous, double seconds, const QObject& owner,
                            Callback callback) {
    // With an interval of 0 the call would be due again at once, and runTimers() would never come
    // to its end.
    const Ticks interval = std::max(fromSeconds(seconds), ticksPerMillisecond);
    // After a stall or a suspended machine, the missed ticks are not all made up for.
    const bool stalled = time_ - previous.due > ticksPerSecond / 4;
    // Counting from the due time keeps the rhythm: a call every 6000 ticks that was due at 6500
    // and runs at 7000 is next due at 12500, not 13000.
    const Ticks from = stalled ? time_ : previous.due;
    return schedule({from + interval, previous.order}, owner, std::move(callback));
}

Clock::Ticket Clock::schedule(Ticket ticket, const QObject& owner, Callback callback) {
    calls_[ticket] = {&owner, std::move(callback)};
    wakePacer();
    return ticket;
}

void Clock::cancel(Ticket ticket) {
    calls_.erase(ticket);
}

std::uint64_t Clock::addFrameCallback(Phase phase, Callback callback) {
    const auto id = nextOrder_++;
    frameCallbacks_[{phase, id}] = std::move(callback);
    wakePacer();
    return id;
}

void Clock::removeFrameCallback(Phase phase, std::uint64_t id) {
    frameCallbacks_.erase({phase, id});
}

void Clock::advance(double seconds) {
    const Ticks end = time_ + fromSeconds(seconds);
    // A part of a frame costs a whole one: 0.02 seconds are 1200 ticks and, from 0, run two
    // frames.
    while (time_ < end)
        step();
}

void Clock::runFrame(Ticks time) {
    if (inFrame_)
        return;
    time_ = std::max(time_, time);
    inFrame_ = true;
    runTimers();
    runFrameCallbacks();
    inFrame_ = false;
    wakePacer();
}

void Clock::runTimers() {
    while (!calls_.empty() && calls_.begin()->first.due <= time_) {
        // The call leaves the map before it runs, so its callback can schedule and cancel freely.
        const Call call = std::move(calls_.extract(calls_.begin()).mapped());
        if (call.owner)
            runHandler(call.callback);
    }
}

void Clock::runFrameCallbacks() {
    for (const Phase phase : {Phase::Animation, Phase::Pointer}) {
        // Callbacks come and go meanwhile: walk by key, and leave newcomers to the next frame.
        const std::pair end{phase, nextOrder_};
        auto next = frameCallbacks_.lower_bound({phase, 0});
        while (next != frameCallbacks_.end() && next->first < end) {
            // Key and callback are copied, because the callback may remove its own entry; the key
            // still finds the next one.
            const auto [key, callback] = *next;
            runHandler(callback);
            next = frameCallbacks_.upper_bound(key);
        }
    }
}

std::optional<Clock::Ticks> Clock::nextBusyFrame() const {
    if (!frameCallbacks_.empty())
        return time_ + ticksPerFrame;
    if (calls_.empty())
        return std::nullopt;
    const Ticks due = calls_.begin()->first.due;
    // Rounds up to a whole frame: a call due at 1500 runs in the frame at 2000.
    return (due + ticksPerFrame - 1) / ticksPerFrame * ticksPerFrame;
}

std::size_t Clock::pendingCount() const {
    // A call whose owner has gone stays in the map until it is due or cancelled, so it has to be
    // left out here.
    const auto alive = [](const auto& entry) { return !entry.second.owner.isNull(); };
    return frameCallbacks_.size() + std::ranges::count_if(calls_, alive);
}

void Clock::wakePacer() {
    // Changes made within a frame need no wake-up of their own, as runFrame() gives one at its
    // end.
    if (pacer_ && !inFrame_)
        pacer_->scheduleChanged();
}

} // namespace a320
