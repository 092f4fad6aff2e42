/*
 * Follows the videos from playlist to stored copies: a playlist file is loaded for a given system,
 * a pass fetches the files one after another, and an hourly check renews them. A test service
 * supplies the files and its recorded requests show what was fetched. Time moves only by the clock
 * that the tests advance, and pending work is finished after each step so that results can be read
 * at once.
 */
#include "library/library.h"
#include "library/videos/server_date.h"
#include "platform/pending_work.h"
#include "service/drill_service.h"
#include "support/files.h"
#include "support/full_disk.h"
#include "support/printers.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace a320 {
namespace {

using testing::ElementsAre;

class Videos : public testing::Test {
protected:
    Videos() {
        for (const QString name : {"a", "b", "c"}) {
            service.files["deep/" + name] = "old " + name.toUtf8();
            addRow(name, address(name));
        }
    }

    QString address(const QString& name) const { return service.endpoint() + "xmlv2/deep/" + name; }
    void addRow(const QString& title, const QString& address) {
        // The blanks around the address are on purpose: lookups must answer with the address
        // alone.
        rows += QString("<VIDEO TITLE='%1'> %2 </VIDEO>").arg(title, address).toUtf8();
    }

    void start(const QString& osCode) {
        writeFile(folder.filePath("videos.xml"), "<PLAYLIST>" + rows + "</PLAYLIST>");
        videos.init();
        videos.videoList.loadXml(folder.filePath("videos.xml"), osCode);
        PendingWork::finish(20'000);
    }
    void downloadAll() {
        videos.videoDownLoad.resume();
        PendingWork::finish(20'000);
    }
    void wait(double seconds) {
        // Advancing the clock sets off what is due; the work this starts has to finish before a
        // test looks at the result.
        Clock::instance().advance(seconds);
        PendingWork::finish(20'000);
    }

    // Each copy reads as its path below the storage folder, a colon and its content, as in
    // "video/a:old a".
    QStringList copies() const {
        QStringList contents;
        for (const QString& file : filesBelow(platform.storage.directory()))
            contents << file + ':' + readFile(platform.storage.path(file));
        return contents;
    }
    int storedCount() {
        return platform.stores.open("videoUrl").value("videoDownLoadCount").toInt();
    }

    // The order of these members matters: the platform takes the service's endpoint and the
    // folder's path, and the library takes the platform.
    QTemporaryDir folder;
    DrillService service;
    QByteArray rows;
    Platform platform{{.endpoint = service.endpoint(), .storageDirectory = folder.path()}, {}};
    Library library{platform, AircraftVariant::EISII};
    VideoManager& videos = library.videoManager;
};

TEST_F(Videos, ThePlaylistAnswersWithTheFirstRowOfATitle) {
    addRow("a", "second");
    start("AND");
    EXPECT_EQ(videos.videoList.getVidUrl("a"), address("a"));
    EXPECT_EQ(videos.videoList.getVidUrl("A"), std::nullopt);
    EXPECT_EQ(videos.getVideo("b"), address("b"));
    // With "AND" the playlist answers with network addresses, and resuming the downloads stores
    // nothing.
    downloadAll();
    EXPECT_TRUE(copies().isEmpty());
}

TEST_F(Videos, OnIosThePlaylistWaitsForTheNetwork) {
    service.setReachable(false);
    start("IOS");
    EXPECT_TRUE(videos.videoList.videoData().empty());
    service.setReachable(true);
    wait(10);
    EXPECT_EQ(videos.videoList.videoData().size(), 3U);
    // The playlist came in from its local file once the network was back, and no video was asked
    // for yet.
    EXPECT_TRUE(service.requests.empty());
}

TEST_F(Videos, APassStopsAtAFailedTransferAndResumesThere) {
    // The transfer of "b" breaks off midway. Its partial body must not be kept, "c" is not tried,
    // and the count stays at 1, the row where the next pass takes up; so "a" is requested only
    // once in all.
    service.overrides["deep/b"] = {.body = "broken off", .delivery = ServerReply::CutOff};
    start("IOS");
    downloadAll();
    EXPECT_THAT(copies(), ElementsAre("video/a:old a"));
    EXPECT_EQ(storedCount(), 1);

    service.overrides.clear();
    downloadAll();
    EXPECT_THAT(copies(), ElementsAre("video/a:old a", "video/b:old b", "video/c:old c"));
    EXPECT_EQ(service.requestsWith("deep/a").size(), 1U);

    writeFile(folder.filePath("drill.xml"), "<d><video><video filename='b'/></video></d>");
    videos.loadDrillXML(folder.filePath("drill.xml"));
    PendingWork::finish();
    EXPECT_EQ(videos.videoDownLoad.videoUrl(), platform.storage.path("video/b"));

    // The storage folder moves; offline the copy is found where it is now.
    QDir().mkpath(folder.filePath("moved"));
    QDir().rename(folder.filePath("a320-trainer"), folder.filePath("moved/a320-trainer"));
    Platform moved{{.endpoint = service.endpoint(), .storageDirectory = folder.filePath("moved")},
                   {}};
    Library there{moved, AircraftVariant::EISII};
    there.videoManager.loadDrillXML(folder.filePath("drill.xml"));
    PendingWork::finish();
    EXPECT_EQ(there.videoManager.videoDownLoad.videoUrl(), moved.storage.path("video/b"));
    EXPECT_EQ(readFile(*there.videoManager.videoDownLoad.videoUrl()), "old b");
}

TEST_F(Videos, APassGoesOnPastCopiesThatCannotBeWritten) {
    service.files["deep/b"] = QByteArray(2'000'000, 'x');
    // An address ending in ".." gives no name for a copy, and "b" with its 2,000,000 bytes exceeds
    // the disk's 1,000,000. Unlike a broken transfer, both rows are passed over and counted, so
    // the count is 4 with two copies stored.
    rows.prepend("<VIDEO>" + address("..").toUtf8() + "</VIDEO>");
    start("IOS");
    const FullDisk disk(1'000'000);
    downloadAll();
    EXPECT_THAT(copies(), ElementsAre("video/a:old a", "video/c:old c"));
    EXPECT_EQ(storedCount(), 4);
}

TEST_F(Videos, TheHourlyCheckReplacesOnlyOlderCopiesAndOnlyByWholeOnes) {
    start("IOS");
    downloadAll();
    const std::map<QByteArray, QByteArray> later{
        {"Last-Modified", "Thu, 01 Jan 2099 00:00:00 GMT"}};
    // Set only after the first copies exist. "a" comes without a date and stays as it is, "b" is
    // newer and whole, and "c" is newer but cut off, so its old copy must survive.
    service.overrides = {{"deep/a", {.body = "undated"}},
                         {"deep/b", {.body = "new b", .headers = later}},
                         {"deep/c", {200, "new c", later, ServerReply::CutOff}}};
    // The two waits straddle the hour: after 3599 seconds there are just the three requests of the
    // first download.
    wait(3599);
    EXPECT_EQ(service.requests.size(), 3U);
    wait(2);
    EXPECT_THAT(copies(), ElementsAre("video/a:old a", "video/b:new b", "video/c:old c"));
    // The check itself costs a request: "a" has its download and its check, "c" also the transfer
    // that failed.
    EXPECT_EQ(service.requestsWith("deep/a").size(), 2U);
    EXPECT_EQ(service.requestsWith("deep/c").size(), 3U);
}

TEST(ServerDate, ReadsTheUsualForms) {
    // A text without a zone is read as UTC, missing seconds are 0, and the form with slashes puts
    // the month first.
    for (const char* text : {"Wed, 21 Oct 2015 07:28:00 GMT", "Wednesday, 21-Oct-2015 07:28:00 GMT",
                             "2015-10-21 07:28", "10/21/2015 07:28:00"})
        EXPECT_EQ(parseServerDate(text).toString(Qt::ISODate), "2015-10-21T07:28:00Z") << text;
    // A thirteenth month makes the date invalid; it does not roll over into the next year.
    for (const char* text : {"", "soon", "2015-13-40"})
        EXPECT_FALSE(parseServerDate(text).isValid()) << text;
}

} // namespace
} // namespace a320
