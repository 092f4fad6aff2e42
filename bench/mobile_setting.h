#pragma once

// What the figures of the mobile setting share: the stand-in service in a process of its own, and
// the cost of a frame as they count it.

#include "figures.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <ctime>

namespace a320 {

/// The stand-in service in a process of its own, so that what it does to answer is not counted
/// as the trainer's. `changed` names the drills that its update check reports.
class ServiceProcess {
public:
    explicit ServiceProcess(int drills, const QStringList& changed = {}) {
        QStringList arguments{"--count", QString::number(drills), "--write-settings",
                              folder_.filePath("settings.ini")};
        for (const QString& name : changed)
            arguments << "--changed" << name;
        service_.start(QCoreApplication::applicationDirPath() + "/drill-service", arguments);
        // "Serving N drills at ENDPOINT", then "Log in as EMAIL with the password PASSWORD".
        while (password.isEmpty() &&
               (service_.canReadLine() || service_.waitForReadyRead(60'000))) {
            const QStringList words = QString(service_.readLine()).simplified().split(' ');
            if (words.value(0) == "Serving")
                endpoint = words.value(4);
            if (words.value(0) == "Log") {
                email = words.value(3);
                password = words.value(7);
            }
        }
    }
    ~ServiceProcess() { stop(); }
    Q_DISABLE_COPY_MOVE(ServiceProcess)

    /// The trainer then finds the service unreachable.
    void stop() {
        service_.kill();
        service_.waitForFinished();
    }

    /// The trainer's options for this service, in the mobile setting, with its storage there.
    TrainerOptions options(const QString& storage) const {
        TrainerOptions options{
            {.endpoint = endpoint, .apiKey = "STANDINSERVICEKEY000", .storageDirectory = storage}};
        options.runtime.platformCode = "AND";
        return options;
    }

    QString endpoint;
    QString email;
    QString password;

private:
    QTemporaryDir folder_;
    QProcess service_;
};

inline double threadMs() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// The slowest of so many seconds of frames, `first` run inside the first. A frame that paints
/// nothing can still keep the next one waiting, so each counts the processor time of the trainer's
/// thread, or the painted frame's whole time where that is longer.
inline double slowestFrame(Deck& deck, double seconds, const std::function<void()>& first = {}) {
    double slowest = 0;
    const int frames = static_cast<int>(seconds * Clock::framesPerSecond);
    for (int frame = 0; frame < frames; ++frame) {
        const double before = threadMs();
        const Deck::Measurement measured = deck.measure(
            1.0 / Clock::framesPerSecond, frame == 0 ? first : std::function<void()>());
        slowest = std::max(slowest, threadMs() - before);
        for (const double painted : measured.paintedMs)
            slowest = std::max(slowest, painted);
    }
    return slowest;
}

/// A row whose figure is the slowest frame at 100,000 drills, beside the same at 50, within 50 ms.
inline void reportSlowestOf100000(benchmark::State& state, const std::string& unit,
                                  const std::function<double(int drills)>& slowest) {
    for ([[maybe_unused]] auto once : state)
        reportLimit(state, unit, slowest(100'000), slowest(50), 50);
}

} // namespace a320
