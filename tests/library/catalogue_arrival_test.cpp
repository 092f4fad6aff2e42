// A long catalogue arrives a slice of drills a frame: what the trainee and the stored account see
// meanwhile.

#include "library/catalogue/drill_list_mc.h"
#include "platform/key_value_stores.h"
#include "support/drill_deck.h"
#include "support/mobile_device.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

namespace a320 {
namespace {

using testing::ElementsAre;

/// Longer than one slice of the reply, so that it arrives over several frames.
constexpr int longCatalogue = 20'000;

class CatalogueArrival : public MobileDevice {
protected:
    CatalogueArrival() {
        service.addDrill({.name = "Leak", .system = "HYD", .refID = "0"});
        service.addDrill({.name = "Fire", .system = "ENG", .refID = "1"});
    }

    /// Drills of two systems and three refinements, named by their place among those added.
    void addDrills(int count) {
        for (int added = 0; added < count; ++added) {
            service.addDrill({.name = QString("Drill %1").arg(added, 5, 10, QChar('0')),
                              .system = added % 2 == 0 ? "ELEC" : "FUEL",
                              .refID = QString::number(added % 3)});
        }
    }

    /// Every drill that the catalogue lists, each "*" when it is marked as saved.
    QStringList listed() {
        QStringList names;
        for (const ListedDrill& drill : deck->get<DrillListMc>("root/drillListMc").shownDrills())
            names << drill.name + (drill.isSelected ? "*" : "");
        return names;
    }
    QStringList offered() const {
        QStringList names;
        for (const DrillService::Drill& drill : service.drills)
            names << drill.name;
        return names;
    }

    /// The account as the store file holds it; a file that is not whole JSON gives an Error.
    QJsonObject storedAccount() const {
        const QString file = folder.filePath("a320-trainer/stores/mySharedObject.json");
        if (!QFileInfo::exists(file))
            return {};
        QJsonObject account = parsed(readFile(file)).object();
        // Long values are kept in files of their own, which the store's file names.
        const QJsonObject files = account.take(KeyValueStore::filesMember).toObject();
        for (auto entry = files.begin(); entry != files.end(); ++entry) {
            const QString kept = QFileInfo(file).dir().filePath(entry.value().toString());
            account[entry.key()] = parsed("[" + readFile(kept) + "]").array().at(0);
        }
        return account;
    }
    static QJsonDocument parsed(const QByteArray& json) {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(json, &error);
        if (error.error != QJsonParseError::NoError || document.isNull())
            throw Error("the stored account is not whole: " + error.errorString());
        return document;
    }
    static QStringList namesIn(const QJsonObject& account) {
        QStringList names;
        for (const QJsonValue drill : account["dataArr"].toArray())
            names << drill["name"].toString();
        return names;
    }

    /// Starts with the two drills stored and offline, then lets the service be reached and
    /// returns as soon as the longer list has come, before it has been read whole.
    void startOfflineAndLetTheListCome() {
        logIn();
        downloadAll();
        addDrills(longCatalogue);
        service.setReachable(false);
        start();
        ASSERT_EQ(text("connStatustxt"), "OFF LINE");
        const std::size_t asked = service.requestsWith("getDrillList").size();
        service.setReachable(true);
        for (int frame = 0; frame < 20 * 60; ++frame) {
            if (service.requestsWith("getDrillList").size() > asked)
                break;
            deck->wait(1.0 / 60);
        }
        ASSERT_GT(service.requestsWith("getDrillList").size(), asked);
        // The offline list is built again as the network comes back.
        deck->wait(3.0 / 60);
        ASSERT_EQ(text("connStatustxt"), "OFF LINE");
        ASSERT_THAT(rows(), ElementsAre("Leak*", "Fire*"));
    }

    void applySystem(const QString& label) {
        deck->click("root/selectSystem/hitMc");
        deck->click("root/systemScrollList/text=" + label);
        deck->click("root/submitBtn");
    }
};

TEST_F(CatalogueArrival, EveryDrillIsListedOnceInOrderWithItsSavedMark) {
    logIn();
    downloadAll();
    addDrills(longCatalogue);
    // The saved drills fall in different slices of the reply.
    std::swap(service.drills[1], service.drills[longCatalogue / 2]);
    std::swap(service.drills[0], service.drills.back());
    start();
    deck->wait(3);

    QStringList expected = offered();
    expected.replaceInStrings(QRegularExpression("^(Leak|Fire)$"), "\\1*");
    EXPECT_EQ(listed(), expected);
    EXPECT_EQ(text("connStatustxt"), "ON LINE");

    // The stored account, which the offline list reads back, holds the list in the same order.
    const QJsonObject account = storedAccount();
    EXPECT_EQ(namesIn(account), offered());
    EXPECT_EQ(account["systemListArr"].toArray().size(), longCatalogue + 3);
    EXPECT_EQ(account["systemListArr"][0], "All SYSTEMS");
    EXPECT_EQ(account["refineListArr"][2], service.drills[1].refID);
    EXPECT_EQ(account["dataArr"][longCatalogue / 2]["index"], longCatalogue / 2);
    EXPECT_EQ(account["status"], "available");
    EXPECT_EQ(account["email"], service.email);

    QStringList systems{"All SYSTEMS"};
    for (const DrillService::Drill& drill : service.drills)
        systems << drill.system;
    systems.removeDuplicates();
    deck->click("root/selectSystem/hitMc");
    EXPECT_EQ(text("systemScrollList"), systems.join('|'));
}

TEST_F(CatalogueArrival, TheOfflineListServesWhileTheOnlineOneIsRead) {
    startOfflineAndLetTheListCome();
    applySystem("ENG");
    // Still the offline list, filtered.
    EXPECT_EQ(text("connStatustxt"), "OFF LINE");
    EXPECT_THAT(rows(), ElementsAre("Fire*"));

    deck->wait(3);
    EXPECT_EQ(text("connStatustxt"), "ON LINE");
    QStringList expected = offered();
    expected.replaceInStrings(QRegularExpression("^(Leak|Fire)$"), "\\1*");
    EXPECT_EQ(listed(), expected);
    applySystem("FUEL");
    EXPECT_EQ(listed().size(), longCatalogue / 2);
    EXPECT_EQ(listed().front(), "Drill 00001");
}

TEST_F(CatalogueArrival, ALogoutWhileTheListIsReadKeepsNothingOfIt) {
    startOfflineAndLetTheListCome();
    deck->click("root/settingBtn");
    deck->click("root/logout");
    EXPECT_EQ(text("connStatustxt"), "OFF LINE");
    deck->wait(3);
    EXPECT_TRUE(shown("loginMc"));
    EXPECT_EQ(storedAccount(), QJsonObject());

    // A new login takes the list whole, as it is now.
    service.drills.resize(3);
    fillIn(service.password);
    deck->wait(1);
    EXPECT_EQ(listed(), offered());
    EXPECT_EQ(namesIn(storedAccount()), offered());
}

TEST_F(CatalogueArrival, AtEveryFrameTheStoredAccountIsWholeTheOneBeforeOrTheNewOne) {
    logIn();
    const QStringList before = namesIn(storedAccount());
    ASSERT_EQ(before, offered());
    addDrills(longCatalogue);
    start();
    // A kill at any frame leaves the file as it then is.
    const QString file = folder.filePath("a320-trainer/stores/mySharedObject.json");
    std::vector<QByteArray> seen{readFile(file)};
    for (int frame = 0; frame < 2 * 60; ++frame) {
        deck->wait(1.0 / 60);
        if (readFile(file) == seen.back())
            continue;
        seen.push_back(readFile(file));
        const QStringList names = namesIn(storedAccount());
        EXPECT_TRUE(names == before || names == offered()) << "at frame " << frame;
    }
    EXPECT_EQ(namesIn(storedAccount()), offered());
    EXPECT_EQ(seen.size(), 2U);
}

TEST(DrillListReading, SlicesPartNoEscapeNorCharacterAndGiveWhatAWholeReadingGives) {
    QString xml = "  <api><user_data><user_name> Kim </user_name><status>available</status>"
                  "</user_data><drill_list>";
    QStringList names;
    for (int drill = 0; drill < 3'000; ++drill) {
        names << QString("\u00d6lpumpe \u2708 %1 \U0001F6EB").arg(drill);
        xml += QString(R"(<drill id="%1" name=" %2 " system="HYD"/>)").arg(drill).arg(names.back());
    }
    const QByteArray reply = QUrl::toPercentEncoding(xml + "</drill_list></api>\n");

    DrillListReader reader(reply);
    std::size_t reads = 0;
    while (!reader.read(700))
        ++reads;
    const DrillList list = reader.take();
    EXPECT_GT(reads, 3U);
    EXPECT_EQ(list.userName, "Kim");
    EXPECT_TRUE(list.accepted());
    QStringList read;
    for (const DrillRecord& drill : list.drills)
        read << drill.name;
    EXPECT_EQ(read, names);
    EXPECT_EQ(list.drills.back().index, 2'999);

    // An escape cut short, however far in, reads as a rejection.
    EXPECT_FALSE(DrillList::parse(QString(reply.chopped(2))).accepted());
    EXPECT_TRUE(DrillList::parse(QString(reply.chopped(2))).drills.empty());
    EXPECT_THROW(DrillList::parse(QString(QUrl::toPercentEncoding(xml))), Error);
}

TEST(DrillListReading, GivesFromPiecesWhatTheWholeReplyGives) {
    QString xml = "<api><user_data><user_name>Kim</user_name><status>available</status>"
                  "</user_data><drill_list>";
    for (int drill = 0; drill < 4'000; ++drill)
        xml += QString(R"(<drill id="%1" name="\u00d6l \U0001F6EB %1"/>)").arg(drill);
    const QByteArray reply = QUrl::toPercentEncoding(xml + "</drill_list></api>");
    const auto namesOf = [](DrillListReader& reader) {
        while (!reader.read(500)) {
        }
        QStringList names;
        for (const DrillRecord& drill : reader.list().drills)
            names << drill.name;
        return names;
    };
    DrillListReader whole(reply);
    const QStringList expected = namesOf(whole);
    ASSERT_EQ(expected.size(), 4'000);
    // Pieces that cut escapes and characters anywhere, smaller and larger than what is read at
    // once.
    for (const qsizetype size : {1, 2, 3, 5, 1000, 65'535, 65'537, 200'001}) {
        QByteArrayList pieces;
        for (qsizetype at = 0; at < reply.size(); at += size)
            pieces << reply.mid(at, size);
        pieces.insert(1, QByteArray());
        DrillListReader reader(pieces);
        EXPECT_EQ(namesOf(reader), expected) << "pieces of " << size;
        EXPECT_EQ(reader.list().userName, "Kim");
    }
    DrillListReader cut({reply.first(1000), reply.sliced(1000).chopped(2)});
    EXPECT_TRUE(cut.read(std::numeric_limits<std::size_t>::max()));
    EXPECT_FALSE(cut.list().accepted());
}

} // namespace
} // namespace a320
