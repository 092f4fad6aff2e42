// A start over more stored drills than a frame reads: the catalogue waits for them behind the
// splash or the spinner, whatever happens meanwhile.

#include "library/catalogue/drill_list_mc.h"
#include "library/downloads/stored_offline_list.h"
#include "library/service/account_stores.h"
#include "support/drill_deck.h"
#include "support/mobile_device.h"

namespace a320 {
namespace {

using testing::ElementsAre;

/// Drills stored beside those of the catalogue, enough for their list to be read over frames.
constexpr int manyStored = 6 * StoredOfflineList::budget / StoredOfflineList::drillCost;

QString storedName(int number) {
    return QString("Stored %1").arg(number, 5, 10, QChar('0'));
}

class OfflineStart : public MobileDevice {
protected:
    OfflineStart() {
        service.addDrill({.name = "Leak", .system = "HYD"});
        service.addDrill({.name = "Fire", .system = "ENG"});
        service.addDrill({.name = "Pump", .system = "HYD"});
    }

    /// Logs in, downloads the catalogue, and stores so many drills more that the service lists no
    /// longer, each in its folder, in the database and in the offline list. The drills of `gone`
    /// have no folder; `text` may stand for the offline list's text.
    void store(int more, const QStringList& gone = {}, const std::optional<QByteArray>& text = {}) {
        logIn();
        downloadAll();
        ASSERT_THAT(rows(), ElementsAre("Leak*", "Fire*", "Pump*"));
        deck.reset();
        Platform platform(options.settings, options.runtime);
        AccountStores stores(platform.stores);
        std::vector<DownloadedDrillRecord> records = stores.offLineArray();
        for (int number = 0; number < more; ++number) {
            const QString name = storedName(number);
            const QString mainFile = name + '/' + name + ".xml";
            if (!gone.contains(name))
                writeFile(storage(mainFile), "<drill><files/></drill>");
            DownloadedDrillRecord record{
                {.id = 100 + number, .name = name, .system = "ELEC"}, 3 + number, mainFile};
            record.isSelected = true;
            record.index = static_cast<int>(records.size());
            records.push_back(record);
        }
        if (text)
            stores.setOffLineArrayText(*text);
        else
            stores.setOffLineArray(records);
        if (more == 0)
            return;
        query(QString("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1)"
                      " INSERT INTO user_download_status (selectedIndx, isSelected, name, id, "
                      "refID, system, f_phase, created_date, xml_url) SELECT 3 + i, 'true', "
                      "printf('Stored %05d', i), 100 + i, '', 'ELEC', '', '', "
                      "printf('Stored %05d/Stored %05d.xml', i, i) FROM n")
                  .arg(more - 1));
    }

    /// What the trainee sees: the splash, the spinner of the automatic login, a list, a notice.
    QString screen() {
        if (visible("appManager/noInternatDetect") || visible("_loginPanel/noInternatDetect"))
            return "no internet";
        if (visible("loggedInHeader"))
            return text("connStatustxt");
        if (visible("loginLoaderMc") || visible("splashScreen"))
            return "waiting";
        return visible("loginMc") ? "login form" : "nothing";
    }
    bool visible(const QString& path) { return exists(path) && shown(path); }

    /// Starts the trainer and steps it a frame at a time for `seconds`, doing `meanwhile` while
    /// the catalogue reads the stored list, and gives each screen that it saw in turn.
    QStringList startAndWatch(double seconds, const std::function<void()>& meanwhile = {}) {
        deck.reset();
        deck = std::make_unique<Deck>(options);
        QStringList seen;
        for (int frame = 0; frame < seconds * 60; ++frame) {
            if (frame == meanwhileFrame && meanwhile) {
                // The catalogue was made in the first frame, and the list takes several more.
                EXPECT_EQ(seen, QStringList{"waiting"});
                meanwhile();
            }
            deck->wait(1.0 / 60);
            if (const QString now = screen(); seen.isEmpty() || seen.back() != now)
                seen << now;
            if (frame == meanwhileFrame + 2 && meanwhile) {
                EXPECT_EQ(seen, QStringList{"waiting"}) << "the list was read before";
            }
        }
        return seen;
    }
    static constexpr int meanwhileFrame = 2;

    bool exists(const QString& path) {
        try {
            deck->find("root/" + path);
            return true;
        } catch (const Error&) {
            return false;
        }
    }

    /// The rows that the catalogue lists, each followed by "*" when it is marked as stored.
    QStringList listed() {
        QStringList names;
        for (const ListedDrill& drill : deck->get<DrillListMc>("root/drillListMc").shownDrills())
            names << drill.name + (drill.isSelected ? "*" : "");
        return names;
    }

    QStringList storedList(int more, const QStringList& gone = {}) {
        QStringList names{"Leak*", "Fire*", "Pump*"};
        for (int number = 0; number < more; ++number) {
            if (!gone.contains(storedName(number)))
                names << storedName(number) + '*';
        }
        return names;
    }
};

TEST_F(OfflineStart, TheStoredDrillsAreWaitedForWhateverHappensMeanwhile) {
    struct Case {
        const char* meanwhile;
        bool reachable;
        /// What the network does meanwhile.
        std::optional<bool> reachableMeanwhile;
        QStringList screens;
        bool online;
    };
    const std::vector<Case> cases{
        {"nothing", false, {}, {"waiting", "OFF LINE"}, false},
        {"the network comes back", false, true, {"waiting", "OFF LINE", "ON LINE"}, true},
        {"the login is accepted and the network stays", true, {}, {"waiting", "ON LINE"}, true},
        {"the login is accepted and the network drops",
         true,
         false,
         {"waiting", "OFF LINE"},
         false},
    };
    store(manyStored);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.meanwhile);
        service.setReachable(test.reachable);
        const QStringList seen = startAndWatch(12, [&] {
            if (test.reachableMeanwhile)
                service.setReachable(*test.reachableMeanwhile);
        });
        EXPECT_EQ(seen, test.screens);
        // Online, the catalogue's drills, each marked as stored from the first frame shown.
        EXPECT_EQ(listed(),
                  test.online ? QStringList({"Leak*", "Fire*", "Pump*"}) : storedList(manyStored));
        EXPECT_FALSE(shown("splashScreen"));
    }
}

TEST_F(OfflineStart, TheFirstListShownIsWholeAndItsDrillsOpen) {
    store(manyStored, {storedName(7)});
    // A drill that plays, in the place of the one stored as "Fire".
    const QDir bundled(options.runtime.dataDirectory + "/XML");
    for (const QString& file : bundled.entryList({"*.xml"})) {
        const QString stored = file == "emergency_descent.xml" ? "Fire.xml" : file;
        QFile::remove(storage("Fire/" + stored));
        ASSERT_TRUE(QFile::copy(bundled.filePath(file), storage("Fire/" + stored)));
    }
    service.setReachable(false);
    // From the first frame that shows it.
    std::optional<QStringList> first;
    deck = std::make_unique<Deck>(options);
    for (int frame = 0; frame < 10 * 60 && !first; ++frame) {
        deck->wait(1.0 / 60);
        if (visible("drillListMc"))
            first = listed();
        EXPECT_NE(screen(), "no internet") << "at frame " << frame;
    }
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, storedList(manyStored, {storedName(7)}));

    deck->click("root/text=Fire");
    awaitDrill(*deck);
    EXPECT_TRUE(shown("flightDeskPanel"));
    deck->click("desk/btnClose");
    deck->wait(3);
    EXPECT_EQ(listed(), storedList(manyStored, {storedName(7)}));
    // The database, which is the record, lost the drill whose folder went, and so did the list
    // kept for the next start.
    EXPECT_EQ(query("SELECT COUNT(*) FROM user_download_status"),
              QStringList{QString::number(3 + manyStored - 1)});
    deck.reset();
    Platform platform(options.settings, options.runtime);
    EXPECT_EQ(AccountStores(platform.stores).offLineArray().size(), 3U + manyStored - 1);
}

TEST_F(OfflineStart, ACopyForgottenAtAStartOverManyStaysForgottenWhenTheDatabaseSpeaks) {
    store(manyStored);
    const QString mainFile = storage("Leak/Leak.xml");
    writeFile(mainFile, readFile(mainFile).left(10));
    service.setReachable(false);
    deck = std::make_unique<Deck>(options);
    for (int frame = 0; frame < 10 * 60 && !visible("drillListMc"); ++frame)
        deck->wait(1.0 / 60);
    deck->click("root/text=Leak");
    awaitDrill(*deck);
    EXPECT_THAT(text("mainDrillLdr/failure").toStdString(), testing::HasSubstr("damaged"));
    deck->click("root/mainDrillLdr");
    deck->wait(5);
    EXPECT_EQ(listed().mid(0, 3), QStringList({"Fire*", "Pump*", storedName(0) + '*'}));
    EXPECT_EQ(listed().size(), 2 + manyStored);
    EXPECT_THAT(query("SELECT name FROM user_download_status WHERE name = 'Leak'"),
                testing::IsEmpty());
}

TEST_F(OfflineStart, TheDatabaseListGoesBeforeAStoredListThatIsStillBeingRead) {
    // Drills of the list whose folders are gone, which the database no longer records: the list
    // takes many frames to read, the database a part of the first. Its list is shown at once.
    const int gone = 4 * manyStored;
    QStringList names;
    for (int number = 0; number < gone; ++number)
        names << storedName(number);
    store(gone, names);
    query("DELETE FROM user_download_status WHERE name LIKE 'Stored %'");
    service.setReachable(false);
    EXPECT_THAT(startAndWatch(5), ElementsAre("OFF LINE"));
    EXPECT_THAT(listed(), ElementsAre("Leak*", "Fire*", "Pump*"));
    deck->wait(3);
    deck.reset();
    Platform platform(options.settings, options.runtime);
    EXPECT_EQ(AccountStores(platform.stores).offLineArray().size(), 3U);
}

TEST_F(OfflineStart, AnEmptyOrSpoiltStoredListLeavesTheDatabaseToSayWhatIsStored) {
    struct Case {
        const char* list;
        QByteArray text;
        QStringList screens;
        QStringList listed;
    };
    const std::vector<Case> cases{
        {"empty", "[]", {"OFF LINE"}, {"Leak*", "Fire*", "Pump*"}},
        {"spoilt", "[{\"name\": \"Leak\", ", {"OFF LINE"}, {"Leak*", "Fire*", "Pump*"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.list);
        store(0, {}, test.text);
        service.setReachable(false);
        EXPECT_EQ(startAndWatch(5), test.screens);
        EXPECT_EQ(listed(), test.listed);
        service.setReachable(true);
        useSetting("logout");
    }
}

TEST_F(OfflineStart, AStoredListThatLagsTheDatabaseIsMadeGoodOnTheScreen) {
    // Over many drills the database's list comes after the stored one is shown.
    const struct {
        const char* list;
        std::optional<QByteArray> text;
        /// Drills missing from the front of the stored list.
        int lagging = 0;
    } lists[] = {
        {"empty", "[]"}, {"spoilt", "[{\"name\": \"Leak\", "}, {"behind by a hundred", {}, 100}};
    for (const auto& list : lists) {
        for (const bool online : {false, true}) {
            SCOPED_TRACE(std::string(list.list) + (online ? ", online" : ", offline"));
            store(manyStored, {}, list.text);
            if (list.lagging) {
                Platform platform(options.settings, options.runtime);
                AccountStores stores(platform.stores);
                std::vector<DownloadedDrillRecord> records = stores.offLineArray();
                records.erase(records.begin(), records.begin() + list.lagging);
                for (std::size_t at = 0; at < records.size(); ++at)
                    records[at].index = static_cast<int>(at);
                stores.setOffLineArray(records);
            }
            service.setReachable(online);
            const QStringList seen = startAndWatch(8);
            EXPECT_FALSE(seen.contains("no internet")) << seen.join(", ").toStdString();
            EXPECT_EQ(listed(), online ? storedList(0) : storedList(manyStored));
            service.setReachable(true);
            deck->wait(10);
            useSetting("logout");
        }
    }
}

TEST_F(OfflineStart, AfterAStartOverManyDownloadAllFetchesNothingStoredAndLogoutLeavesNothing) {
    store(manyStored);
    startAndWatch(3);
    ASSERT_EQ(screen(), "ON LINE");
    service.requests.clear();
    downloadAll();
    deck->wait(3);
    EXPECT_THAT(service.requestsWith("getDrillDetails"), testing::IsEmpty());
    EXPECT_THAT(listed(), ElementsAre("Leak*", "Fire*", "Pump*"));

    useSetting("logout");
    EXPECT_EQ(screen(), "login form");
    fillIn(service.password);
    deck->wait(3);
    EXPECT_THAT(listed(), ElementsAre("Leak", "Fire", "Pump"));
    // A later start finds nothing stored either.
    service.setReachable(false);
    EXPECT_THAT(startAndWatch(3), ElementsAre("no internet"));
}

} // namespace
} // namespace a320
