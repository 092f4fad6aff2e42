#include "library/downloads/database_manager.h"

#include "library/downloads/storage_names.h"
#include "platform/log.h"
#include "platform/pending_work.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace a320 {
namespace {

constexpr const char* tables[] = {
    "CREATE TABLE IF NOT EXISTS user_login (email VARCHAR, password VARCHAR)",
    "CREATE TABLE IF NOT EXISTS user_download_status ("
    "uid INTEGER PRIMARY KEY AUTOINCREMENT, selectedIndx INTEGER NOT NULL UNIQUE, "
    "isSelected VARCHAR, name VARCHAR UNIQUE, id INTEGER UNIQUE, refID VARCHAR, system VARCHAR, "
    "f_phase VARCHAR, created_date VARCHAR, xml_url VARCHAR)",
};

/// The driver would bind a default-made text as NULL.
QVariant text(const QString& value) {
    return value.isNull() ? QString("") : value;
}

/// What a frame may spend on bringing the record in line with storage: a row or folder looked at
/// costs 1, a drill recorded again 4.
constexpr int restoreBudget = 1000;
/// Read each frame by getData().
constexpr int sliceOfRecords = 5000;
constexpr int insertCost = 4;
/// The size of a database file whose check at opening costs a good part of a frame.
constexpr qint64 largeFile = 4 << 20;

/// A job that lets the rest wait for the next frame.
std::function<bool()> nextFrame() {
    return [waited = false]() mutable { return std::exchange(waited, true); };
}

/// The drill folder that a main file's path within application storage names.
QString folderOf(const QString& mainFile) {
    return mainFile.section('/', 0, 0);
}

} // namespace

/// Where the record's bringing in line with storage stands.
struct DatabaseManager::Restore {
    enum class Step { Rows, Folders, Records, Inserts, Done };
    struct Found {
        ListedDrill drill;
        int place = 0;
        QString mainFile;
    };

    Step step = Step::Rows;
    qint64 lastUid = -1;
    /// The folders of the drills that rows record.
    QSet<QString> recorded;
    std::optional<QDirIterator> folders;
    /// Folders that hold a main file and that no row records.
    QSet<QString> unrecorded;
    std::vector<Found> found;
    std::size_t nextFound = 0;
};

DatabaseManager::DatabaseManager(Library& library)
    : library_(library), connection_(QUuid::createUuid().toString()), slicer_([this] {
          slicer_.stop();
          runJobs();
      }) {
    // Neither the frame that made this nor the restore shares the check of a large file.
    if (isLarge())
        queue(nextFrame());
    later([this] { open(); });
}

bool DatabaseManager::isLarge() const {
    return QFileInfo(library_.platform.storage.path(databaseName)).size() > largeFile;
}

DatabaseManager::~DatabaseManager() {
    QSqlDatabase::removeDatabase(connection_);
}

void DatabaseManager::later(std::function<void()> statements) {
    queue([statements = std::move(statements)] {
        statements();
        return true;
    });
}

void DatabaseManager::queue(Job job) {
    jobs_.push_back(std::move(job));
    QMetaObject::invokeMethod(
        this,
        [this, work = std::make_shared<PendingWork>()] {
            // A job that waits for the next frame is not to be hurried.
            if (!slicer_.running())
                runJobs();
        },
        Qt::QueuedConnection);
}

void DatabaseManager::runJobs() {
    while (!jobs_.empty()) {
        bool done = true;
        // A job that fails is done.
        runHandler([&] { done = jobs_.front()(); });
        if (!done) {
            frontSliced_ = true;
            return slicer_.start();
        }
        jobs_.pop_front();
        // A job that has taken slices of several frames has spent this one too.
        if (std::exchange(frontSliced_, false) && !jobs_.empty())
            return slicer_.start();
    }
}

QSqlQuery DatabaseManager::run(const QString& statement, const QVariantList& values) const {
    const QSqlDatabase database = QSqlDatabase::database(connection_, false);
    if (!database.isOpen())
        throw Error("DatabaseManager: the database is not open");
    QSqlQuery query(database);
    query.setForwardOnly(true);
    const bool prepared = query.prepare(statement);
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!prepared || !query.exec())
        throw Error("DatabaseManager: " + query.lastError().text());
    return query;
}

void DatabaseManager::open() {
    const ApplicationStorage& storage = library_.platform.storage;
    storage.create();
    QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", connection_);
    database.setDatabaseName(storage.path(databaseName));
    if (!database.open() || !createTables()) {
        database.close();
        setAside();
        if (!database.open() || !createTables())
            throw Error("DatabaseManager: cannot make " + storage.path(databaseName));
    }
    if (isLarge())
        queue(nextFrame());
    // A full disk must not keep the drills that are recorded already from the offline list.
    queue([this, restoring = std::make_shared<Restore>()] { return restore(*restoring); });
    getData();
}

bool DatabaseManager::createTables() {
    try {
        for (const char* table : tables) {
            run(table);
            dispatch(account::CustomEvent(account::DatabaseCreated{}));
        }
        QSqlQuery check = run("PRAGMA quick_check");
        return check.next() && check.value(0).toString() == "ok";
    } catch (const Error& error) {
        developerLog(QString::fromUtf8(error.what()));
        return false;
    }
}

void DatabaseManager::setAside() const {
    const ApplicationStorage& storage = library_.platform.storage;
    developerLog(QString("DatabaseManager: %1 cannot be read; it is kept as %2 and made again "
                         "from the stored drills")
                     .arg(storage.path(databaseName), storage.path(spoiltDatabaseName)));
    // A journal left beside a new file would be played into it.
    for (const QString suffix : {"", "-journal", "-wal", "-shm"}) {
        const QString spoilt = storage.path(databaseName + suffix);
        const QString aside = storage.path(spoiltDatabaseName + suffix);
        QFile::remove(aside);
        if (QFile::exists(spoilt) && !QFile::rename(spoilt, aside) && !QFile::remove(spoilt))
            throw Error("DatabaseManager: cannot set " + spoilt + " aside");
    }
}

std::optional<QString> DatabaseManager::relative(const QString& mainFile) const {
    const ApplicationStorage& storage = library_.platform.storage;
    std::optional<QString> path = relativeMainFile(storage.directory(), mainFile);
    if (path && !QFileInfo(storage.path(*path)).isFile())
        path.reset();
    return path;
}

bool DatabaseManager::restore(Restore& restore) const {
    using enum Restore::Step;
    int budget = restoreBudget;
    while (budget > 0 && restore.step != Done) {
        switch (restore.step) {
        case Rows:
            checkRows(restore, budget);
            break;
        case Folders:
            checkFolders(restore, budget);
            break;
        case Records:
            findRecords(restore);
            break;
        case Inserts:
            insertFound(restore, budget);
            break;
        case Done:
            break;
        }
    }
    return restore.step == Done;
}

void DatabaseManager::checkRows(Restore& restore, int& budget) const {
    run("BEGIN");
    auto undo = qScopeGuard([this] { QSqlDatabase::database(connection_).rollback(); });
    QSqlQuery row =
        run("SELECT uid, xml_url FROM user_download_status WHERE uid > ? ORDER BY uid LIMIT ?",
            {restore.lastUid, budget});
    std::vector<std::pair<qint64, QString>> rows;
    while (row.next())
        rows.emplace_back(row.value(0).toLongLong(), row.value(1).toString());
    for (const auto& [uid, recorded] : rows) {
        restore.lastUid = uid;
        if (const auto path = relative(recorded)) {
            restore.recorded.insert(folderOf(*path));
            if (*path != recorded)
                run("UPDATE user_download_status SET xml_url = ? WHERE uid = ?", {*path, uid});
        } else {
            run("DELETE FROM user_download_status WHERE uid = ?", {uid});
        }
    }
    run("COMMIT");
    undo.dismiss();
    if (std::ssize(rows) < budget) {
        restore.step = Restore::Step::Folders;
        restore.folders.emplace(library_.platform.storage.directory(),
                                QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    budget -= static_cast<int>(rows.size()) + 1;
}

void DatabaseManager::checkFolders(Restore& restore, int& budget) const {
    const ApplicationStorage& storage = library_.platform.storage;
    for (; budget > 0 && restore.folders->hasNext(); --budget) {
        const QString name = restore.folders->nextFileInfo().fileName();
        if (!restore.recorded.contains(name) &&
            QFileInfo(storage.path(name + '/' + name + ".xml")).isFile())
            restore.unrecorded.insert(name);
    }
    if (!restore.folders->hasNext()) {
        restore.folders.reset();
        restore.recorded.clear();
        restore.step = restore.unrecorded.isEmpty() ? Restore::Step::Done : Restore::Step::Records;
    }
}

void DatabaseManager::findRecords(Restore& restore) const {
    // Only now, as few starts find such a folder, are the stored lists read. The offline list
    // knows each drill's place and id; the catalogue knows those that a kill kept from either
    // record.
    const QString directory = library_.platform.storage.directory();
    for (const DownloadedDrillRecord& record : library_.stores.offLineArray()) {
        const auto path = relativeMainFile(directory, record.xml_url);
        if (path && restore.unrecorded.remove(folderOf(*path)))
            restore.found.push_back({record, record.selectedDrill, *path});
    }
    if (!restore.unrecorded.isEmpty()) {
        for (const DrillRecord& drill : library_.stores.dataArr()) {
            const QString mainFile = storedMainFile(drill.name);
            if (restore.unrecorded.remove(folderOf(mainFile)))
                restore.found.push_back({drill, drill.index, mainFile});
        }
    }
    restore.unrecorded.clear();
    restore.step = Restore::Step::Inserts;
}

void DatabaseManager::insertFound(Restore& restore, int& budget) const {
    run("BEGIN");
    auto undo = qScopeGuard([this] { QSqlDatabase::database(connection_).rollback(); });
    for (; budget > 0 && restore.nextFound < restore.found.size(); budget -= insertCost) {
        const Restore::Found& found = restore.found[restore.nextFound++];
        if (relative(found.mainFile))
            insert(found.drill, found.place, {}, found.mainFile);
    }
    run("COMMIT");
    undo.dismiss();
    if (restore.nextFound == restore.found.size())
        restore.step = Restore::Step::Done;
}

bool DatabaseManager::insert(const ListedDrill& drill, int place, const QString& created,
                             const QString& mainFile) const {
    if (run("SELECT uid FROM user_download_status WHERE name = ?", {text(drill.name)}).next())
        return false;
    // The name identifies a drill, so an id that is taken or no number must not cost it its row.
    QVariant id = drill.id ? QVariant(*drill.id) : QVariant();
    if (run("SELECT uid FROM user_download_status WHERE id = ?", {id}).next())
        id = {};
    if (run("SELECT uid FROM user_download_status WHERE selectedIndx = ?", {place}).next()) {
        QSqlQuery last = run("SELECT COALESCE(MAX(selectedIndx) + 1, 0) FROM user_download_status");
        place = last.next() ? last.value(0).toInt() : 0;
    }
    run("INSERT INTO user_download_status (selectedIndx, isSelected, name, id, refID, system, "
        "f_phase, created_date, xml_url) VALUES (?, 'true', ?, ?, ?, ?, ?, ?, ?)",
        {place, text(drill.name), id, text(drill.refID), text(drill.system), text(drill.f_phase),
         text(created), mainFile});
    return true;
}

void DatabaseManager::checkLoggedIn(const Credentials& account) {
    later([this, account] {
        if (!run("SELECT email FROM user_login").next())
            loginDetails(account);
    });
}

void DatabaseManager::loginDetails(const Credentials& account) {
    if (account.email.isNull())
        return;
    library_.stores.setEmail(account.email);
    library_.platform.credentials.write(account.email, account.password);
    later([this, email = account.email] {
        run("INSERT INTO user_login (email, password) VALUES (?, NULL)", {email});
    });
}

void DatabaseManager::addData(const ListedDrill& drill, const QDateTime& created,
                              const QString& mainFile, std::function<void(const Recorded&)> done) {
    later([=, this] {
        Recorded result;
        auto report = qScopeGuard([&] {
            if (done)
                done(result);
        });
        const auto path = relativeMainFile(library_.platform.storage.directory(), mainFile);
        if (!path)
            throw Error("DatabaseManager: " + mainFile + " lies outside application storage");
        const bool inserted =
            insert(drill, drill.index, created.toUTC().toString(Qt::ISODate), *path);
        result.recorded = true;
        if (!inserted)
            return;
        QSqlQuery row =
            run("SELECT isSelected, id, refID, name, system, f_phase, selectedIndx, xml_url "
                "FROM user_download_status WHERE uid = last_insert_rowid()");
        if (!row.next())
            throw Error("DatabaseManager: the row of " + drill.name + " cannot be read back");
        result.added = addToList(recordOf(row, 0));
    });
}

void DatabaseManager::remove(const QString& name) {
    later([=, this] {
        run("DELETE FROM user_download_status WHERE name = ?", {name});
        std::erase_if(urlArray_, [&name](const auto& record) { return record.name == name; });
        for (auto record = urlArray_.begin(); record != urlArray_.end(); ++record)
            record->index = static_cast<int>(record - urlArray_.begin());
    });
}

const DownloadedDrillRecord& DatabaseManager::addToList(DownloadedDrillRecord record) {
    const auto place = std::ranges::upper_bound(urlArray_, record.selectedDrill, {},
                                                &DownloadedDrillRecord::selectedDrill);
    const auto at = urlArray_.insert(place, std::move(record));
    for (auto later = at; later != urlArray_.end(); ++later)
        later->index = static_cast<int>(later - urlArray_.begin());
    return *at;
}

/// Where the giving of places stands: the recorded drills are read a slice a frame.
struct DatabaseManager::Places {
    explicit Places(std::shared_ptr<const std::vector<DrillRecord>> list)
        : drills(std::move(list)), nextFree(static_cast<int>(drills->size())) {}

    std::shared_ptr<const std::vector<DrillRecord>> drills;
    /// The place of each listed name, gathered a slice of the list a frame from its end, so that
    /// a name listed twice has its first place.
    QHash<QString, int> listed;
    std::size_t gathered = 0;
    std::vector<DownloadedDrillRecord> read;
    std::size_t looked = 0;
    int nextFree = 0;
    std::vector<std::pair<QString, int>> moves;
};

void DatabaseManager::updatePlaces(std::shared_ptr<const std::vector<DrillRecord>> drills) {
    queue([this, places = std::make_shared<Places>(std::move(drills))] {
        if (!givePlaces(*places))
            return false;
        writePlaces(places->moves);
        getData();
        return true;
    });
}

bool DatabaseManager::givePlaces(Places& places) const {
    const std::vector<DrillRecord>& drills = *places.drills;
    if (places.gathered < drills.size()) {
        places.listed.reserve(static_cast<qsizetype>(drills.size()));
        const std::size_t end = std::min(drills.size(), places.gathered + sliceOfRecords);
        for (; places.gathered < end; ++places.gathered) {
            const DrillRecord& drill = drills[drills.size() - 1 - places.gathered];
            places.listed[drill.name] = drill.index;
        }
        if (places.gathered < drills.size())
            return false;
    }
    const bool more = readRecords(places.read, sliceOfRecords);
    for (; places.looked < places.read.size(); ++places.looked) {
        const DownloadedDrillRecord& record = places.read[places.looked];
        const auto listed = places.listed.constFind(record.name);
        const int place = listed != places.listed.cend() ? *listed : places.nextFree++;
        if (place != record.selectedDrill)
            places.moves.emplace_back(record.name, place);
    }
    return !more;
}

void DatabaseManager::writePlaces(const std::vector<std::pair<QString, int>>& moves) const {
    if (moves.empty())
        return;

    // No two rows may share a place even for a moment, so they pass through negative ones.
    run("BEGIN");
    auto undo = qScopeGuard([this] { QSqlDatabase::database(connection_).rollback(); });
    for (const auto& [name, place] : moves)
        run("UPDATE user_download_status SET selectedIndx = ? WHERE name = ?",
            {-1 - place, text(name)});
    run("UPDATE user_download_status SET selectedIndx = -1 - selectedIndx WHERE selectedIndx < 0");
    run("COMMIT");
    undo.dismiss();
}

void DatabaseManager::getData() {
    struct Reading {
        std::vector<DownloadedDrillRecord> records;
        bool whole = false;
    };
    queue([this, reading = std::make_shared<Reading>()] {
        if (!reading->whole) {
            if (readRecords(reading->records, sliceOfRecords))
                return false;
            reading->whole = true;
            // Its listeners take a long list at a cost near that of a slice, in a frame of its own.
            if (reading->records.size() >= sliceOfRecords)
                return false;
        }
        urlArray_ = std::move(reading->records);
        if (!urlArray_.empty())
            dispatch(account::CustomEvent(account::DownloadedList{urlArray_}));
        return true;
    });
}

bool DatabaseManager::readRecords(std::vector<DownloadedDrillRecord>& records, int count) const {
    const qint64 after =
        records.empty() ? std::numeric_limits<qint64>::min() : records.back().selectedDrill;
    QSqlQuery row =
        run("SELECT isSelected, id, refID, name, system, f_phase, selectedIndx, xml_url "
            "FROM user_download_status WHERE selectedIndx > ? ORDER BY selectedIndx LIMIT ?",
            {after, count});
    int read = 0;
    for (; row.next(); ++read)
        records.push_back(recordOf(row, static_cast<int>(records.size())));
    return read == count;
}

DownloadedDrillRecord DatabaseManager::recordOf(const QSqlQuery& row, int n) const {
    return {{.index = n,
             .isSelected = row.value(0).toString() == "true",
             .id = row.isNull(1) ? DrillId() : DrillId(row.value(1).toLongLong()),
             .refID = row.value(2).toString(),
             .name = row.value(3).toString(),
             .system = row.value(4).toString(),
             .f_phase = row.value(5).toString()},
            row.value(6).toInt(),
            library_.platform.storage.path(row.value(7).toString())};
}

} // namespace a320
