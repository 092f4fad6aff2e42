/*
 * Works one Deck from standard input: each line goes to runCommand, and its answer leaves as one
 * compact line of JSON. The Deck outlives the loop, so a command finds the state that earlier ones
 * left.
 */
#include "app/command_line.h"
#include "driver/commands.h"

#include <QJsonDocument>
#include <iostream>

using namespace a320;

namespace {

int drive(const QStringList& arguments) {
    CommandLine commandLine("Works the trainer without a window. Reads one JSON command per line.");
    QCommandLineParser& parser = commandLine.parser();
    parser.addOptions({
        {"variant", "EISI, EISII or ENH.", "VARIANT", "EISII"},
        {"debug", "The debug run mode."},
        {"scale", "Pixels per stage unit.", "N", "1"},
    });
    commandLine.parse(arguments);

    const auto variant = variantNamed(parser.value("variant"));
    if (!variant)
        throw Error("The variant must be EISI, EISII or ENH.");
    const double scale = parser.value("scale").toDouble();
    // The range is tested in the positive and then negated so that NaN is refused too. Text that
    // is no number converts to 0 and fails here as well.
    if (!(scale >= 0.5 && scale <= 8))
        throw Error("The scale must lie between 0.5 and 8.");

    Deck deck({commandLine.settings(), commandLine.runtime(), *variant,
               parser.isSet("debug") ? RunMode::Debug : RunMode::Release},
              scale);
    for (std::string line; std::getline(std::cin, line);) {
        const QJsonDocument answer(runCommand(deck, QByteArray::fromStdString(line)));
        // std::endl flushes, so a caller on a pipe can read each answer before it sends the next
        // command.
        std::cout << answer.toJson(QJsonDocument::Compact).toStdString() << std::endl;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return runOffscreen(argc, argv, drive);
}
