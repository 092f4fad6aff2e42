#include "library/downloads/database_manager.h"

#include "library/downloads/storage_names.h"
#include "platform/log.h"
#include "platform/pending_work.h"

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

} // namespace

DatabaseManager::DatabaseManager(Library& library)
    : library_(library), connection_(QUuid::createUuid().toString()) {
    later([this] { open(); });
}

DatabaseManager::~DatabaseManager() {
    QSqlDatabase::removeDatabase(connection_);
}

void DatabaseManager::later(std::function<void()> statements) {
    QMetaObject::invokeMethod(
        this,
        [statements = std::move(statements), work = std::make_shared<PendingWork>()] {
            runHandler(statements);
        },
        Qt::QueuedConnection);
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
    database.open();
    for (const char* table : tables) {
        run(table);
        dispatch(account::CustomEvent(account::DatabaseCreated{}));
    }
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
                              const QString& mainFile) {
    later([=, this] {
        if (run("SELECT uid FROM user_download_status WHERE name = ?", {text(drill.name)}).next())
            return;
        // The name identifies a drill, so an id that is taken or no number must not cost it its
        // row.
        QVariant id = drill.id ? QVariant(*drill.id) : QVariant();
        if (run("SELECT uid FROM user_download_status WHERE id = ?", {id}).next())
            id = {};
        run("INSERT INTO user_download_status (selectedIndx, isSelected, name, id, refID, system, "
            "f_phase, created_date, xml_url) VALUES (?, 'true', ?, ?, ?, ?, ?, ?, ?)",
            {drill.index, text(drill.name), id, text(drill.refID), text(drill.system),
             text(drill.f_phase), created.toUTC().toString(Qt::ISODate), mainFile});
        getData();
    });
}

void DatabaseManager::updatePlaces(const std::vector<DrillRecord>& drills) {
    later([this, drills] {
        writePlaces(drills);
        getData();
    });
}

void DatabaseManager::writePlaces(const std::vector<DrillRecord>& drills) const {
    QHash<QString, int> listed;
    for (auto drill = drills.rbegin(); drill != drills.rend(); ++drill)
        listed[drill->name] = drill->index;

    std::vector<std::pair<QString, int>> moves;
    int nextFree = static_cast<int>(drills.size());
    for (const DownloadedDrillRecord& record : readRecords()) {
        const int place = listed.contains(record.name) ? listed[record.name] : nextFree++;
        if (place != record.selectedDrill)
            moves.emplace_back(record.name, place);
    }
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
    later([this] {
        urlArray_ = readRecords();
        if (!urlArray_.empty())
            dispatch(account::CustomEvent(account::DownloadedList{urlArray_}));
    });
}

std::vector<DownloadedDrillRecord> DatabaseManager::readRecords() const {
    QSqlQuery row =
        run("SELECT isSelected, id, refID, name, system, f_phase, selectedIndx, xml_url "
            "FROM user_download_status ORDER BY selectedIndx");
    std::vector<DownloadedDrillRecord> records;
    while (row.next()) {
        records.push_back({{.index = static_cast<int>(records.size()),
                            .isSelected = row.value(0).toString() == "true",
                            .id = row.isNull(1) ? DrillId() : DrillId(row.value(1).toLongLong()),
                            .refID = row.value(2).toString(),
                            .name = row.value(3).toString(),
                            .system = row.value(4).toString(),
                            .f_phase = row.value(5).toString()},
                           row.value(6).toInt(),
                           row.value(7).toString()});
    }
    return records;
}

} // namespace a320
