#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>

namespace a320 {

/// The trainer as a process of its own, worked through deck-driver. This process's event loop runs
/// while an answer is awaited, so a stand-in service in it goes on serving.
class TrainerProcess {
public:
    explicit TrainerProcess(
        const QStringList& arguments,
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
    ~TrainerProcess() { kill(); }

    /// Raises an Error when the driver refuses the command. Answers nothing once it is dead.
    QJsonObject run(const QJsonArray& command);
    /// Ends it as a power cut would, with no chance to tidy up.
    void kill();
    bool alive() const { return process_.state() != QProcess::NotRunning; }

private:
    QProcess process_;
};

} // namespace a320
