#pragma once

#include "platform/runtime.h"
#include "platform/settings.h"

#include <QCommandLineParser>

namespace a320 {

/// The options that every program around the trainer takes.
class CommandLine {
public:
    explicit CommandLine(const QString& description);

    /// For a program's own options.
    QCommandLineParser& parser() { return parser_; }

    /// Raises an Error of one line for a wrong option. Help and version end the program.
    void parse(const QStringList& arguments);

    Runtime runtime() const;
    /// Raises an Error of one line for a named file that cannot be read.
    Settings settings() const;

private:
    std::optional<QString> option(const QString& name) const;

    QCommandLineParser parser_;
};

/// Runs a program's body. An Error becomes one line on standard error and a failing exit code.
int runProgram(const std::function<int()>& body);

} // namespace a320
