/*
 * Checks the services around the application: settings files, stores that last between runs,
 * storage that can be wiped, the filter on addresses given to a browser, and passwords in a
 * keychain. File tests work in temporary folders, and persistence is shown by ending one Platform
 * before a second opens the same folder.
 */
#include "platform/log.h"
#include "platform/pending_work.h"
#include "platform/platform.h"
#include "support/files.h"
#include "support/keychain.h"
#include "support/printers.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace a320 {
namespace {

TEST(Settings, ReadsANamedFileOrSaysWhyNot) {
    const QTemporaryDir folder;
    writeFile(folder.filePath("a.ini"), "endpoint=http://host/app\nstorageDirectory=/a,b\n");
    const Settings settings = Settings::load(folder.filePath("a.ini"));
    // The endpoint gains a closing slash, and the comma below stays part of one value instead of
    // splitting it into a list.
    EXPECT_EQ(settings.endpoint, "http://host/app/");
    EXPECT_EQ(settings.storageDirectory, "/a,b");
    EXPECT_EQ(settings.apiKey, "");

    writeFile(folder.filePath("prose.ini"), "these are no settings\n");
    // The three failures differ: no such file, a file without any key and value, and a folder.
    for (const QString name : {"missing.ini", "prose.ini", "."})
        EXPECT_THROW(Settings::load(folder.filePath(name)), Error) << qPrintable(name);
}

TEST(Platform, StoresOutliveTheProcessAndTheWipeOfApplicationStorage) {
    const QTemporaryDir folder;
    const Settings settings{.storageDirectory = folder.path()};
    {
        Platform platform(settings, {});
        // Creating a platform writes nothing; files appear only with the first use.
        EXPECT_TRUE(QDir(folder.path()).isEmpty());
        platform.stores.open("kept").setValue("count", 3);
        platform.stores.open("cleared").setValue("count", 4);
        platform.stores.open("cleared").clear();

        writeFile(folder.filePath("theirs/letter"), "dear");
        writeFile(platform.storage.path("drill/drill.xml"), "<r/>");
        // The link leads out of the storage to a folder that is not the application's. The wipe
        // must remove the link without following it, which the last check of this test confirms
        // through the letter.
        QFile::link(folder.filePath("theirs"), platform.storage.path("link"));
        platform.storage.wipe();
        EXPECT_FALSE(QFile::exists(platform.storage.directory()));
    }
    Platform platform(settings, {});
    EXPECT_EQ(platform.stores.open("kept").value("count").toInt(), 3);
    EXPECT_TRUE(platform.stores.open("cleared").value("count").isUndefined());
    EXPECT_EQ(readFile(folder.filePath("theirs/letter")), "dear");
}

TEST(Browser, OpensOnlyWebPages) {
    QStringList opened;
    Browser browser;
    browser.setOpener([&](const QString& address) { opened << address; });
    // "http:" has a web scheme but no host, so a check of the scheme alone would let it through.
    for (const char* address :
         {"file:///bin/sh", "javascript:x", "/bin/sh", "http:", "https://a/b"})
        browser.open(address);
    EXPECT_EQ(opened, QStringList{"https://a/b"});
}

TEST(CredentialStorage, KeepsOnePasswordPerAccount) {
    REQUIRE_TEST_KEYCHAIN();
    CredentialStorage credentials;
    const auto read = [&](const QString& account) {
        const QObject owner;
        // Starts with a text that no account holds, so a callback that never comes differs from an
        // empty password. The owner above lives until the pending work is done.
        std::optional<QString> found = "no answer";
        credentials.read(account, owner, [&](const auto& password) { found = password; });
        PendingWork::finish(20'000);
        return found;
    };
    credentials.write("first@platform.test", "old");
    // Writing again replaces the first password, and neither the accent nor the bar is altered.
    credentials.write("first@platform.test", "né|w");
    credentials.write("second@platform.test", "other");
    credentials.remove("second@platform.test");
    EXPECT_EQ(read("first@platform.test"), "né|w");
    // A removed account is answered with an empty string, not with nullopt.
    EXPECT_EQ(read("second@platform.test"), "");
}

} // namespace
} // namespace a320
