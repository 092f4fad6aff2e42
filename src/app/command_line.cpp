/*
 * Turns a program's arguments into a Runtime and Settings, and an exception that escapes its body
 * into exit code 2. The constructor declares the shared options, and parse must come before
 * runtime and settings, because both read the parsed values through option.
 */
#include "app/command_line.h"

#include "platform/log.h"

#include <QCoreApplication>

namespace a320 {

CommandLine::CommandLine(const QString& description) {
    parser_.setApplicationDescription(description);
    parser_.addOptions({
        {{"h", "help"}, "Show this help."},
        {"version", "Show the version."},
        {"mainXML", "The drill to open: a file or a web address.", "ADDRESS"},
        {"platform", "IOS or AND start with the account screens, on any machine.", "CODE"},
        {"settings", "The INI file to read in place of the user's own.", "FILE"},
    });
}

void CommandLine::parse(const QStringList& arguments) {
    // Unlike QCommandLineParser::process, parse returns false instead of ending the program, so
    // the message can travel as an Error to runProgram.
    if (!parser_.parse(arguments))
        throw Error(parser_.errorText());
    if (!parser_.positionalArguments().isEmpty())
        throw Error("Unexpected argument '" + parser_.positionalArguments().first() + "'.");
    if (parser_.isSet("help"))
        parser_.showHelp();
    if (parser_.isSet("version"))
        parser_.showVersion();
}

std::optional<QString> CommandLine::option(const QString& name) const {
    // An absent option gives nullopt, while one given with an empty value gives an empty string.
    return parser_.isSet(name) ? std::optional(parser_.value(name)) : std::nullopt;
}

Runtime CommandLine::runtime() const {
    Runtime runtime;
    // Without the option, the code that Runtime starts with stays.
    runtime.platformCode = option("platform").value_or(runtime.platformCode);
    runtime.mainXML = option("mainXML");
    return runtime;
}

Settings CommandLine::settings() const {
    return Settings::load(option("settings"));
}

int runProgram(const std::function<int()>& body) {
    try {
        return body();
    } catch (const std::exception& error) {
        developerLog(QString::fromUtf8(error.what()));
        return 2;
    }
}

} // namespace a320
