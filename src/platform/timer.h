#pragma once

#include "platform/clock.h"

namespace a320 {

/// A one-shot or repeating timer on the Clock. Keep it as a member: it stops when it is destroyed.
class Timer : private QObject {
public:
    enum Mode { Once, Repeating };

    Timer(double seconds, Mode mode, Clock::Callback callback);
    ~Timer() override { stop(); }

    /// Does nothing while the timer runs.
    void start();
    void restart();
    void stop();
    bool running() const { return ticket_.has_value(); }

    /// Takes effect at the next start or repetition.
    void setInterval(double seconds) { seconds_ = seconds; }

private:
    void fire();

    double seconds_;
    Mode mode_;
    Clock::Callback callback_;
    std::optional<Clock::Ticket> ticket_;
};

/// Calls back once per frame while it runs. It keeps the clock awake, so stop it when at rest.
class FrameTicker {
public:
    explicit FrameTicker(Clock::Callback callback, Clock::Phase phase = Clock::Phase::Animation)
        : callback_(std::move(callback)), phase_(phase) {}
    ~FrameTicker() { stop(); }
    Q_DISABLE_COPY_MOVE(FrameTicker)

    void start();
    void stop();
    bool running() const { return id_.has_value(); }

private:
    Clock::Callback callback_;
    Clock::Phase phase_;
    std::optional<std::uint64_t> id_;
};

} // namespace a320
