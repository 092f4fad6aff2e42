/*
 * A command-line tool that either writes the reference into a folder or, with --check, compares
 * the two and leaves the folder alone.
 */
#include "driver/deck.h"
#include "reference/reference.h"

#include <QCommandLineParser>
#include <iostream>

using namespace a320;

namespace {

int run(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription("Writes the reference of panels and pages into FOLDER.");
    parser.addHelpOption();
    parser.addOption(
        {"check", "Writes nothing, and fails when the text in FOLDER is out of date."});
    parser.addPositionalArgument("FOLDER", "Where the reference is.");
    parser.process(arguments);
    // showHelp() ends the process with status 1, so the code below can rely on exactly one folder.
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(1);
    const QString folder = parser.positionalArguments().first();

    if (!parser.isSet("check")) {
        writeReference(makeReference(true), folder);
        return 0;
    }
    // Each outdated part goes to standard error on its own line, and one is enough for exit status
    // 1.
    const QStringList stale = staleParts(makeReference(false), folder);
    for (const QString& line : stale)
        std::cerr << qPrintable(line) << '\n';
    return stale.isEmpty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    return runOffscreen(argc, argv, run);
}
