#include "driver/deck.h"

#include <QApplication>
#include <QStandardPaths>
#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

/// The media framework keeps idle streaming threads for the next picture, and Qt keeps a record
/// of each thread that has called it, freed only when that thread ends. Records still held at the
/// end of the process can show as leaks after the thousands of videos of a long run, so the tests
/// first let the framework's task threads end. The framework is loaded only with the first video.
void endMediaThreads() {
    using Cleanup = void (*)();
    if (auto* cleanup = reinterpret_cast<Cleanup>(dlsym(RTLD_DEFAULT, "gst_task_cleanup_all")))
        cleanup();
}

} // namespace

int main(int argc, char** argv) {
    a320::prepareOffscreen();
    QStandardPaths::setTestModeEnabled(true);
    testing::InitGoogleTest(&argc, argv);
    const QApplication application(argc, argv);
    const int result = RUN_ALL_TESTS();
    endMediaThreads();
    return result;
}
