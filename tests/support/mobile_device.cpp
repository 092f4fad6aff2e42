/*
 * Plays a user of the application, under the platform code AND, against a drill service. SetUp()
 * prepares the account and options, start() opens the application, or opens it again on the same
 * storage, and other methods click, type and read the outcome. What was stored can also be read
 * without the application, from the keychain and the database.
 */
#include "support/mobile_device.h"

#include "platform/pending_work.h"
#include "support/keychain.h"
#include "support/trainer_process.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

namespace a320 {

void MobileDevice::SetUp() {
    // The macro returns from SetUp() when it skips, so nothing below it runs.
    REQUIRE_TEST_KEYCHAIN();
    // Tests that run side by side share the keychain.
    service.email = QUuid::createUuid().toString(QUuid::Id128).left(12) + "@example.org";
    // Unless encoded, the plus and the ampersand would be misread in form data.
    service.password = "s3cret|+&";
    options.runtime.platformCode = "AND";
    options.settings = {.endpoint = service.endpoint(),
                        .apiKey = service.apiKey,
                        .storageDirectory = folder.path()};
}

void MobileDevice::TearDown() {
    // The application closes first, so that finish() also covers work that its closing leaves
    // pending.
    deck.reset();
    PendingWork::finish();
}

void MobileDevice::start() {
    // Without this the new Deck would be built while the old one still used the same storage.
    deck.reset();
    deck = std::make_unique<Deck>(options);
    deck->wait(0.2);
}

void MobileDevice::fillIn(const QString& password) {
    deck->click("root/emailTxt");
    deck->type(service.email);
    deck->click("root/pwdTxt");
    deck->type(password);
    deck->click("root/login_Btn");
    deck->wait(0.2);
}

void MobileDevice::logIn() {
    start();
    fillIn(service.password);
}

void MobileDevice::press(const Sprite& row) {
    deck->moveTo(row.child("point").stageBounds().center());
    deck->down();
    deck->wait(0.05);
    deck->up();
}

QStringList MobileDevice::writeSettingsForAnother() {
    const QString path = folder.filePath("settings.ini");
    // The other process gets this device's service and storage folder, so both work on the same
    // data.
    writeFile(path, QString("endpoint=%1\napiKey=%2\nstorageDirectory=%3\n")
                        .arg(service.endpoint(), service.apiKey, folder.path())
                        .toUtf8());
    return {"--platform", "AND", "--settings", path};
}

void MobileDevice::fillInThere(TrainerProcess& other) {
    other.run({"click", "root/emailTxt"});
    other.run({"type", service.email});
    other.run({"click", "root/pwdTxt"});
    other.run({"type", service.password});
    other.run({"click", "root/login_Btn"});
    other.run({"wait", 0.5});
}

void MobileDevice::useSetting(const QString& button) {
    deck->click("root/settingBtn");
    deck->wait(0.8);
    deck->click("root/" + button);
    deck->wait(0.8);
}

void MobileDevice::setReachable(bool reachable) {
    // The application is not told; it has the ten seconds below to find out.
    service.setReachable(reachable);
    deck->wait(10);
}

QStringList MobileDevice::rows() {
    QStringList names;
    for (DisplayObject* row : deck->get<Sprite>("root/containerMc/content").children()) {
        // A star marks a row whose circle shows: "b" becomes "b*". Hidden rows are left out.
        if (row->shown())
            names << row->name() + (dynamic_cast<Sprite&>(*row).child("circle").shown() ? "*" : "");
    }
    return names;
}

QString MobileDevice::storedPassword() {
    const QObject owner;
    QString found;
    CredentialStorage().read(service.email, owner,
                             [&](const auto& password) { found = password.value(); });
    // The callback writes to this method's locals, so it has to run before the return.
    PendingWork::finish(20'000);
    return found;
}

QString MobileDevice::storage(const QString& path) const {
    return folder.filePath("a320-trainer/storage/" + path);
}

QStringList MobileDevice::query(const QString& statement) const {
    QStringList lines;
    {
        // The inner block ends the query and this handle before removeDatabase(), which must not
        // find the connection in use. The name keeps it apart from the default connection.
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "inspection");
        database.setDatabaseName(storage("kvoDB.db"));
        database.open();
        for (QSqlQuery row(statement, database); row.next();) {
            QStringList values;
            // NULL is kept apart from an empty text: a 3 and a NULL read "3|NULL".
            for (int column = 0; column < row.record().count(); ++column)
                values << (row.isNull(column) ? "NULL" : row.value(column).toString());
            lines << values.join('|');
        }
    }
    QSqlDatabase::removeDatabase("inspection");
    return lines;
}

} // namespace a320
