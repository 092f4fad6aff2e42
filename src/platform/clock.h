#pragma once

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>

namespace a320 {

/// The source of all time: timers, delays, tweens and playheads run from its frames.
///
/// It stands still until it is told to advance. The application does that from real time
/// (RealTimePacer) and tests do it by hand.
class Clock {
public:
    /// Both a millisecond and a frame are a whole number of ticks, so time never drifts.
    using Ticks = std::int64_t;
    static constexpr int framesPerSecond = 60;
    static constexpr Ticks ticksPerFrame = 1000;
    static constexpr Ticks ticksPerSecond = framesPerSecond * ticksPerFrame;

    using Callback = std::function<void()>;

    /// Names a scheduled call. Calls run in this order: by due time, then as they were set.
    struct Ticket {
        Ticks due = 0;
        std::uint64_t order = 0;
        auto operator<=>(const Ticket&) const = default;
    };

    /// Whatever moves the clock along with real time.
    class Pacer {
    public:
        virtual ~Pacer() = default;
        /// The clock sleeps between calls, so an input handler has to ask how late it is.
        virtual Ticks present() const = 0;
        virtual void scheduleChanged() = 0;
    };

    /// The work of a frame, in order.
    enum class Phase { Animation, Pointer };

    static Clock& instance();

    /// A negative or non-numeric time counts as none; an absurdly long one as some decades.
    static Ticks fromSeconds(double seconds);

    Ticks now() const;
    double seconds() const { return static_cast<double>(now()) / ticksPerSecond; }
    QDateTime utcNow() const;
    /// Makes a hand-stepped clock tell this time of day from now on.
    void setUtc(const QDateTime& utc);

    /// Calls back once, in a later frame even for a delay of 0, unless `owner` has gone by then.
    Ticket after(double seconds, const QObject& owner, Callback callback);
    /// Calls back one interval after `previous` was due, in the running frame if that is late.
    Ticket repeat(Ticket previous, double seconds, const QObject& owner, Callback callback);
    void cancel(Ticket ticket);

    /// Calls back in every frame, after the timers, until removed. See FrameTicker.
    std::uint64_t addFrameCallback(Phase phase, Callback callback);
    void removeFrameCallback(Phase phase, std::uint64_t id);

    /// Runs the next frame.
    void step() { runFrame(time_ + ticksPerFrame); }
    /// Runs as many frames as fill that time.
    void advance(double seconds);
    /// Runs one frame at that time, leaving out any that lie before it.
    void runFrame(Ticks time);

    /// When the next frame with anything to do falls, or nothing while all is at rest.
    std::optional<Ticks> nextBusyFrame() const;
    /// How many calls wait for a living owner, frame callbacks included.
    std::size_t pendingCount() const;

    void setPacer(Pacer* pacer) { pacer_ = pacer; }

private:
    struct Call {
        QPointer<const QObject> owner;
        Callback callback;
    };

    Clock() = default;
    Ticket schedule(Ticket ticket, const QObject& owner, Callback callback);
    void runTimers();
    void runFrameCallbacks();
    void wakePacer();

    Ticks time_ = 0;
    bool inFrame_ = false;
    std::uint64_t nextOrder_ = 1;
    std::map<Ticket, Call> calls_;
    std::map<std::pair<Phase, std::uint64_t>, Callback> frameCallbacks_;
    QDateTime utcAtZero_ = QDateTime::currentDateTimeUtc();
    Pacer* pacer_ = nullptr;
};

} // namespace a320
