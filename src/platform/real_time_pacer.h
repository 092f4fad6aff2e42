#pragma once

#include "platform/clock.h"

#include <QElapsedTimer>
#include <QTimer>

namespace a320 {

/// Drives the Clock from real time for as long as it lives, and sleeps while nothing is due.
class RealTimePacer : public Clock::Pacer {
public:
    RealTimePacer();
    ~RealTimePacer() override;

    Clock::Ticks present() const override;
    void scheduleChanged() override;

private:
    Clock::Ticks elapsed() const;

    Clock::Ticks start_;
    QElapsedTimer stopwatch_;
    QTimer alarm_;
    std::optional<Clock::Ticks> alarmFrame_;
};

} // namespace a320
