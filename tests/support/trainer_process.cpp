/*
 * Starts deck-driver from this program's own folder and talks to it in lines of JSON, one array
 * out and one object back for each command.
 */
#include "support/trainer_process.h"

#include "platform/log.h"

#include <QCoreApplication>
#include <QJsonDocument>

namespace a320 {

TrainerProcess::TrainerProcess(const QStringList& arguments,
                               const QProcessEnvironment& environment) {
    process_.setProcessEnvironment(environment);
    // Errors go straight to this program's own error output, so only answers are read as answers.
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(QCoreApplication::applicationDirPath() + "/deck-driver", arguments);
    if (!process_.waitForStarted())
        throw Error("TrainerProcess: " + process_.errorString());
}

QJsonObject TrainerProcess::run(const QJsonArray& command) {
    const QByteArray line = QJsonDocument(command).toJson(QJsonDocument::Compact);
    if (alive())
        process_.write(line + '\n');
    // The death of the process ends this loop too. The line read is then empty and parses to an
    // empty object.
    while (alive() && !process_.canReadLine())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const QJsonObject answer = QJsonDocument::fromJson(process_.readLine()).object();
    if (answer.contains("error"))
        throw Error(line + ": " + answer["error"].toString());
    return answer;
}

void TrainerProcess::kill() {
    process_.kill();
    process_.waitForFinished();
}

} // namespace a320
