#include "app/application.h"
#include "app/command_line.h"

#include <QApplication>

using namespace a320;

namespace {

/// Needs no display, so that help and errors can be had in any terminal.
TrainerOptions readOptions(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    CommandLine commandLine("A procedures trainer for the A320 flight deck.");
    commandLine.parse(QCoreApplication::arguments());
    const bool debug = std::string_view(RUN_MODE) == "debug";
    return {commandLine.settings(), commandLine.runtime(), variantNamed(AIRCRAFT_VARIANT).value(),
            debug ? RunMode::Debug : RunMode::Release};
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication::setApplicationName("a320-trainer");
    QCoreApplication::setApplicationVersion(TRAINER_VERSION);
    return runProgram([&] {
        const TrainerOptions options = readOptions(argc, argv);

        // The options are ours alone: the toolkit would take --platform for its own.
        int programNameOnly = 1;
        const QApplication application(programNameOnly, argv);
        QApplication::setApplicationDisplayName("A320 Procedures Trainer");
        QApplication::setDesktopFileName("a320-trainer");

        Application trainer(options);
        return QApplication::exec();
    });
}
