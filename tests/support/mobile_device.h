#pragma once

#include "driver/deck.h"
#include "service/drill_service.h"
#include "support/files.h"
#include "support/printers.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace a320 {

class TrainerProcess;

/// The trainer in its mobile setting, with storage of its own and the stand-in service.
class MobileDevice : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Starts the trainer, ending the one that runs.
    void start();
    void fillIn(const QString& password);
    /// Starts the trainer and logs in by hand.
    void logIn();
    /// Presses a row of the catalogue with a short touch.
    void press(const Sprite& row);
    /// Writes the settings into a file, for a trainer of another process on the same storage and
    /// keychain, and gives the arguments that start it so.
    QStringList writeSettingsForAnother();
    /// Logs in by hand in a trainer of another process.
    void fillInThere(TrainerProcess& other);
    /// Opens the settings and presses one of their buttons.
    void useSetting(const QString& button);
    void downloadAll() { useSetting("downLoadAllDrillBtn"); }
    /// Waits as long as the trainer may take to notice.
    void setReachable(bool reachable);

    bool shown(const QString& path) { return deck->find("root/" + path).shown(); }
    QString text(const QString& path) { return deck->texts("root/" + path).join('|'); }
    /// The names of the rows in view, each followed by "*" if it is marked as downloaded.
    QStringList rows();
    /// The password that the keychain holds for the service's account.
    QString storedPassword();
    QString storage(const QString& path = {}) const;
    /// The rows of a query on the drill database, with "|" between their columns.
    QStringList query(const QString& statement) const;

    QTemporaryDir folder;
    DrillService service;
    TrainerOptions options;
    std::unique_ptr<Deck> deck;
};

} // namespace a320
