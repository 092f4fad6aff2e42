// What only a whole process shows: its start, its memory and its load at rest.

#include "figures.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

namespace a320 {
namespace {

// Runs helper programs beside the benchmark as child processes and compares what they cost. All
// figures go through run, which times the child up to its first output and then reads the numbers
// it printed. The trainer's window is set against an empty one for start and memory, and against a
// whole core for the load at rest.
constexpr auto trainerWindow = "bench-trainer-window";
constexpr auto emptyWindow = "bench-empty-window";

struct Start {
    double milliseconds;
    double peakMegabytes;
    /// What the program printed after its first frame.
    double rest;
};

Start run(const char* program, const QStringList& arguments = {}) {
    QProcess process;
    // Real windows, on the display that this program itself does without.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (environment.contains("DISPLAY"))
        environment.remove("QT_QPA_PLATFORM");
    process.setProcessEnvironment(environment);
    QElapsedTimer stopwatch;
    stopwatch.start();
    process.start(QCoreApplication::applicationDirPath() + '/' + program, arguments);
    // The first bytes on standard output end the timing, so process creation and library loading
    // count as part of the start.
    process.waitForReadyRead();
    const double milliseconds = static_cast<double>(stopwatch.nsecsElapsed()) / 1e6;
    process.waitForFinished();
    // The child prints its peak memory in kilobytes first and the load second, so the two reads
    // must keep this order. 204800 becomes 200 MB; a missing line reads as 0.
    const double peakKilobytes = process.readLine().trimmed().toDouble();
    return {milliseconds, peakKilobytes / 1024, process.readLine().trimmed().toDouble()};
}

void startToFirstFrame(benchmark::State& state) {
    const auto start = [](const char* program) {
        return typical(11, [&] { return run(program).milliseconds; });
    };
    for ([[maybe_unused]] auto once : state)
        reportRatio(state, "ms; an empty window", start(trainerWindow), start(emptyWindow), 5);
}
FIGURE(startToFirstFrame);

void peakMemory(benchmark::State& state) {
    for ([[maybe_unused]] auto once : state)
        reportRatio(state, "MB; an empty window", run(trainerWindow).peakMegabytes,
                    run(emptyWindow).peakMegabytes, 3);
}
FIGURE(peakMemory);

void loadWhileWaiting(benchmark::State& state) {
    // The argument makes the trainer window settle for 2 seconds and measure for 5 more before it
    // prints its load.
    for ([[maybe_unused]] auto once : state)
        reportLimit(state, "% of a core, with Play blinking; a whole core",
                    run(trainerWindow, {"stay"}).rest, 100, 1);
}
FIGURE(loadWhileWaiting);

} // namespace
} // namespace a320
