#include "app/application.h"
#include "app/main_document.h"
#include "first_frame.h"

#include <QApplication>
#include <ctime>

using namespace a320;

namespace {

void runFor(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

void runUntil(const std::function<bool()>& done) {
    while (!done())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

/// Prints the percentage of a core used while nobody does anything.
void reportIdleLoad() {
    constexpr int seconds = 5;
    runFor(2000);
    const std::clock_t before = std::clock();
    runFor(seconds * 1000);
    std::printf("%f\n",
                100.0 * static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC / seconds);
}

} // namespace

/// The real application on the default drill, up to its first frame. With an argument it stays.
int main(int argc, char** argv) {
    const QApplication qt(argc, argv);
    Application application({});
    runUntil([&] { return !application.trainer.document().mainDrillLdr().visible(); });
    // The default phase's commands act one frame after they are given.
    const Clock::Ticks loaded = Clock::instance().now();
    runUntil([&] { return Clock::instance().now() > loaded; });
    const int paints = application.window.paintCount();
    application.window.viewport()->update();
    runUntil([&] { return application.window.paintCount() > paints; });
    reportFirstFrame();
    if (argc > 1)
        reportIdleLoad();
}
