// Drills kept for use offline, by the thousand: Download all, the check for changed drills, and a
// start over them.

#include "library/downloads/storage_names.h"
#include "library/service/account_stores.h"
#include "mobile_setting.h"
#include "support/drill_deck.h"

#include <QAbstractEventDispatcher>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <span>

namespace a320 {
namespace {

/// An account of the mobile setting whose catalogue is stored, with its first drills stored as
/// Download all leaves them. The drills are put in place directly, which is many times faster
/// than fetching them.
class StoredAccount {
public:
    StoredAccount(int catalogue, int stored, const QStringList& changed = {})
        : service(catalogue, changed) {
        options = service.options(folder_.path());
        logIn();
        store(stored);
    }

    /// Starts the trainer, which logs in by itself, and waits for its catalogue.
    std::unique_ptr<Deck> start() const {
        auto deck = std::make_unique<Deck>(options, 2);
        deck->wait(8);
        return deck;
    }

    /// The rows of the drill database.
    int recorded() const {
        int rows = 0;
        {
            QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "count");
            database.setDatabaseName(storage(databaseName));
            database.open();
            QSqlQuery count("SELECT COUNT(*) FROM user_download_status", database);
            rows = count.next() ? count.value(0).toInt() : 0;
        }
        QSqlDatabase::removeDatabase("count");
        return rows;
    }

    ServiceProcess service;
    TrainerOptions options;

private:
    QString storage(const QString& path) const {
        return folder_.filePath("a320-trainer/storage/" + path);
    }

    void logIn() const {
        Deck deck(options, 2);
        fillInLogin(deck, service.email, service.password);
        deck.click("root/login_Btn");
        deck.wait(8);
    }

    void store(int count) const {
        Platform platform(options.settings, options.runtime);
        AccountStores stores(platform.stores);
        const std::vector<DrillRecord> drills = stores.dataArr();
        std::vector<DownloadedDrillRecord> records;
        {
            QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "prepare");
            database.setDatabaseName(storage(databaseName));
            database.open();
            database.transaction();
            QSqlQuery insert(database);
            insert.prepare("INSERT INTO user_download_status (selectedIndx, isSelected, name, id, "
                           "refID, system, f_phase, created_date, xml_url) "
                           "VALUES (?, 'true', ?, ?, ?, ?, ?, '', ?)");
            for (const DrillRecord& drill :
                 std::span(drills).first(std::min<std::size_t>(count, drills.size()))) {
                const QString mainFile = storedMainFile(drill.name);
                QDir().mkpath(QFileInfo(storage(mainFile)).path());
                QFile file(storage(mainFile));
                if (!file.open(QIODevice::WriteOnly) || file.write("<drill><files/></drill>") < 0)
                    throw Error("cannot write " + file.fileName());
                for (const QVariant& value :
                     {QVariant(drill.index), QVariant(drill.name), QVariant(*drill.id),
                      QVariant(drill.refID), QVariant(drill.system), QVariant(drill.f_phase),
                      QVariant(mainFile)})
                    insert.addBindValue(value);
                if (!insert.exec())
                    throw Error("cannot record " + drill.name);
                records.push_back({drill, drill.index, mainFile});
                records.back().index = static_cast<int>(records.size()) - 1;
                records.back().isSelected = true;
            }
            database.commit();
        }
        QSqlDatabase::removeDatabase("prepare");
        stores.setOffLineArray(records);
        stores.setDownLoadedDrillCount(count);
        stores.setUpdateStamp("01-01-2030 00:00");
    }

    QTemporaryDir folder_;
};

/// The longest time that the trainer's thread is busy in one go: from the event loop's waking, or
/// the start of a frame, until it waits again or the frame ends. The deck lets every request
/// finish within a frame, so a frame may hold the handling of many replies; handled as they come
/// they would each delay a frame by only their own share.
class BusyStretches {
public:
    BusyStretches() {
        const QAbstractEventDispatcher* loop = QAbstractEventDispatcher::instance();
        QObject::connect(loop, &QAbstractEventDispatcher::awake, &context_, [this] { begin(); });
        QObject::connect(loop, &QAbstractEventDispatcher::aboutToBlock, &context_,
                         [this] { end(); });
        clock_.start();
    }

    void begin() {
        if (!since_)
            since_ = clock_.nsecsElapsed();
    }
    void end() {
        if (since_)
            longest_ = std::max(longest_, static_cast<double>(clock_.nsecsElapsed() - *since_));
        since_.reset();
    }
    double longestMs() const { return longest_ / 1e6; }

private:
    QObject context_;
    QElapsedTimer clock_;
    std::optional<qint64> since_;
    double longest_ = 0;
};

/// Download all resuming after so many stored drills of a catalogue of 20,100: the longest busy
/// stretch while it stores 100 drills.
double slowestStretchOfDownloadAll(int stored, benchmark::State& state) {
    const StoredAccount account(20'100, stored);
    auto deck = account.start();
    deck->click("root/settingBtn");
    deck->wait(0.8);
    deck->move("root/downLoadAllDrillBtn");
    BusyStretches busy;
    deck->down();
    deck->up();
    constexpr int drills = 100;
    for (int frame = 0; frame < 60 * Clock::framesPerSecond && account.recorded() < stored + drills;
         ++frame) {
        busy.begin();
        deck->measure(1.0 / Clock::framesPerSecond);
        busy.end();
    }
    if (account.recorded() < stored + drills)
        state.SkipWithError("Download all stored too few drills");
    return busy.longestMs();
}

void downloadAllOver20000Stored(benchmark::State& state) {
    for ([[maybe_unused]] auto once : state) {
        const double baseline = slowestStretchOfDownloadAll(2'000, state);
        reportLimit(state,
                    "ms, longest busy stretch while Download all stores drills; 2,000 stored",
                    slowestStretchOfDownloadAll(20'000, state), baseline, 50);
    }
}
FIGURE(downloadAllOver20000Stored);

/// A start with so many drills stored and the service out of reach, until the offline list is
/// shown: the slowest frame, the making of the trainer counted as one.
double slowestFrameOfOfflineStart(int stored, benchmark::State& state) {
    StoredAccount account(stored, stored);
    account.service.stop();
    const double before = threadMs();
    auto deck = std::make_unique<Deck>(account.options, 2);
    const double start = threadMs() - before;
    const double slowest = std::max(start, slowestFrame(*deck, 15));
    if (!deck->find("root/drillListMc").shown())
        state.SkipWithError("the offline list was not shown in time");
    return slowest;
}

void offlineStartOver100000Stored(benchmark::State& state) {
    reportSlowestOf100000(state, "ms, slowest frame of an offline start; 50 stored",
                          [&](int drills) { return slowestFrameOfOfflineStart(drills, state); });
}
FIGURE(offlineStartOver100000Stored);

/// The check for changed drills over so many stored drills, one of which has changed: the
/// slowest frame from the check until the drill is in again.
double slowestFrameOfUpdateCheck(int stored) {
    // The drill at catalogue index 20, the third bundled drill again.
    const StoredAccount account(stored, stored, {"Hydraulic failure 21"});
    auto deck = account.start();
    // The check comes five minutes after the list is shown.
    deck->wait(300 - 8 - 4);
    return slowestFrame(*deck, 10);
}

void updateCheckOver100000Stored(benchmark::State& state) {
    reportSlowestOf100000(state, "ms, slowest frame of an update check; 50 stored",
                          [&](int drills) { return slowestFrameOfUpdateCheck(drills); });
}
FIGURE(updateCheckOver100000Stored);

} // namespace
} // namespace a320
