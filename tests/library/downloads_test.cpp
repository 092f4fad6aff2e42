/*
 * Follows drills from the service into the device's storage and back out, and checks what the
 * rows, the files, the database and the service's record of requests say. A typical test logs in,
 * downloads all, then damages, changes or withdraws something and looks at what the next download,
 * check or opening does. The record of requests is shared by these steps, and fetched() empties
 * it, so each call tells of the drills asked for since the last. The closing tests call the
 * installing class directly on a folder of their own.
 */
#include "library/downloads/incoming_drill.h"
#include "library/downloads/storage_names.h"
#include "library/service/account_stores.h"
#include "platform/xml.h"
#include "support/drill_deck.h"
#include "support/full_disk.h"
#include "support/mobile_device.h"

namespace a320 {
namespace {

using testing::ElementsAre;

class Download : public MobileDevice {
protected:
    void addDrills(const QStringList& names) {
        // Two components with names of their own for each drill, so that drills of different names
        // share no component file.
        for (const QString& name : names)
            service.addDrill({.name = name}, {name + "1.xml", name + "2.xml"});
    }

    /// The ids of the drills asked for since the last call.
    QString fetched() {
        // The ids are joined without a separator: "12" means drills 1 and 2. Emptying the list
        // drops requests of other kinds too, so read those before this call.
        QString ids;
        for (const ServerRequest& request : service.requestsWith("getDrillDetails"))
            ids += request.field("id");
        service.requests.clear();
        return ids;
    }

    void change(const QString& name, const QByteArray& content = "<new/>") {
        // Both components get the same content, so a drill that mixes old and new files shows in
        // stored() as a text equal to neither version.
        service.files[name + "1.xml"] = service.files[name + "2.xml"] = content;
        service.changed << name;
    }

    QByteArray stored(const QString& name) {
        return readFile(storage(name + '/' + name + "1.xml")) +
               readFile(storage(name + '/' + name + "2.xml"));
    }

    /// Waits for the next update check and gives the time that it asks from.
    QString check() {
        // Requests stay on record, so a check that asked nothing returns the query of an earlier
        // one unless fetched() came between. With no query at all the result is an empty string.
        deck->wait(300);
        const auto queries = service.requestsWith("getUpdatedXMLFiles");
        return queries.empty() ? QString() : queries.back().field("lastupdated");
    }

    /// Serves the bundled drills, and gives the first, whose last component `component` names.
    DrillService::Drill serveBundled() {
        service.addFolder(options.runtime.dataDirectory + "/XML");
        const DrillService::Drill drill = service.drills.front();
        for (const XmlElement& role :
             XmlElement::parse(service.files[drill.mainFile]).child("files").children())
            component = role.attribute("filename");
        return drill;
    }

    /// Presses the row of the drill and waits until it has loaded or failed.
    void open(const QString& name) {
        press(deck->get<Sprite>("root/containerMc/content").child<Sprite>(name));
        awaitDrill(*deck);
    }

    // What stored() gives for a drill as addDrills() makes it: two untouched components, one after
    // the other.
    const QByteArray old = "<component/><component/>";
    QString component;
};

TEST_F(Download, StoresEachDrillInItsFolderAndRecordsIt) {
    // The name's outer blanks go, the empty component is left out, and the component in a
    // subfolder brings that subfolder along. The comment, the declaration and the blanks between
    // the tags of b.xml do not reach the stored file.
    service.addDrill({"7", " A ", "HYD", "CRZ", "2"}, {"b.xml", "", "sub/a.xml"});
    service.addDrill({.name = "Bare"});
    service.files["b.xml"] = "<?xml version='1.0'?>\n<!-- c -->\n<b>\n  <c/>\n</b>";
    logIn();
    downloadAll();

    EXPECT_THAT(rows(), ElementsAre("A*", "Bare*"));
    EXPECT_THAT(filesBelow(storage()),
                ElementsAre("A/.fetched.json", "A/A.xml", "A/b.xml", "A/sub/a.xml",
                            "Bare/.fetched.json", "Bare/Bare.xml", "kvoDB.db"));
    EXPECT_EQ(readFile(storage("A/b.xml")), "<b><c/></b>");
    EXPECT_THAT(query("SELECT selectedIndx, isSelected, name, id, refID, system, f_phase, xml_url "
                      "FROM user_download_status"),
                ElementsAre("0|true|A|7|2|HYD|CRZ|A/A.xml", "1|true|Bare|2||||Bare/Bare.xml"));
    QStringList paths;
    for (const ServerRequest& request : service.requestsWith("xmlv2"))
        paths << request.path();
    // Drill after drill, the main file comes first and its components follow in their order; the
    // digests need no request.
    EXPECT_THAT(paths, ElementsAre("/xmlv2/drill1.xml", "/xmlv2/b.xml", "/xmlv2/sub/a.xml",
                                   "/xmlv2/drill2.xml"));
}

TEST_F(Download, IdsAreKeptWholeAndAnIdThatIsNoneIsRefused) {
    // 3000000000 is beyond the 2147483647 of a signed 32-bit number and must stay whole.
    // 9223372036854775807 is the largest signed number of 64 bits and is taken; one more, a
    // fraction and a letter are refused.
    for (const char* id :
         {"3000000000", "x", "3000000001", "7.5", "9223372036854775808", "9223372036854775807"})
        service.addDrill({.id = id, .name = QString("Drill ") + id},
                         {QString("part") + id + ".xml"});
    logIn();
    testing::internal::CaptureStderr();
    downloadAll();
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::HasSubstr("\"Drill 7.5\": its id is not a whole number of 64 bits"));

    EXPECT_THAT(rows(),
                ElementsAre("Drill 3000000000*", "Drill x", "Drill 3000000001*", "Drill 7.5",
                            "Drill 9223372036854775808", "Drill 9223372036854775807*"));
    // The three accepted ids in a row; the refused drills are not even asked for.
    EXPECT_EQ(fetched(), "300000000030000000019223372036854775807");
    EXPECT_THAT(
        query("SELECT id, typeof(id) FROM user_download_status ORDER BY selectedIndx"),
        ElementsAre("3000000000|integer", "3000000001|integer", "9223372036854775807|integer"));
    QStringList kept;
    for (const DownloadedDrillRecord& record :
         AccountStores(deck->trainer().platform.stores).offLineArray())
        kept << writeDrillId(record.id);
    EXPECT_THAT(kept, ElementsAre("3000000000", "3000000001", "9223372036854775807"));
    EXPECT_THAT(
        filesBelow(storage()).filter(".xml"),
        ElementsAre("Drill 3000000000/Drill 3000000000.xml", "Drill 3000000000/part3000000000.xml",
                    "Drill 3000000001/Drill 3000000001.xml", "Drill 3000000001/part3000000001.xml",
                    "Drill 9223372036854775807/Drill 9223372036854775807.xml",
                    "Drill 9223372036854775807/part9223372036854775807.xml"));
}

TEST_F(Download, AFailedDrillLeavesNothingAndIsFetchedByTheNextRun) {
    addDrills({"A", "B", "C", "D", "E"});
    // Three ways to fail: a component that is missing, one that is not XML, and a main file
    // without its list of files.
    service.overrides = {{"B2.xml", {.status = 404}},
                         {"C1.xml", {.body = "not XML"}},
                         {"drill4.xml", {.body = "<drill/>"}}};
    logIn();
    downloadAll();
    EXPECT_THAT(rows(), ElementsAre("A*", "B", "C", "D", "E*"));
    // A and E have four files each, the main file, two components and the digests, and the
    // database makes nine.
    EXPECT_EQ(filesBelow(storage()).size(), 9);
    EXPECT_EQ(fetched(), "12345");

    service.overrides.clear();
    downloadAll();
    // The second run asks only for what the first left undone, and the third for nothing.
    EXPECT_EQ(fetched(), "234");
    downloadAll();
    EXPECT_EQ(fetched(), "");
    EXPECT_THAT(query("SELECT name FROM user_download_status ORDER BY selectedIndx"),
                ElementsAre("A", "B", "C", "D", "E"));
}

TEST_F(Download, NamesFromTheServiceCannotLeaveTheirFolder) {
    // Names that are paths, that look escaped, that mean the folder itself or its parent, that
    // belong to storage's own entries, or that are very long. "F/CTL" and "%F%2FCTL" must not end
    // in one folder.
    const QStringList names{"F/CTL",          "%F%2FCTL", "..",        ".",       "",
                            "video",          "kvoDB.db", ".incoming", "../../x", "a\\b",
                            QString(300, 'n')};
    for (const QString& name : names)
        service.addDrill({.name = name}, {"part.xml"});
    for (const QString& part :
         {QString("../kvoDB.db"), QString("a\\..\\..\\x"), folder.filePath("x"),
          QString("%2e%2e/%2e%2e/stolen.xml"), QString("sub%2F..%2F..%2Fstolen.xml")})
        service.addDrill({.name = "Escapes " + QString::number(service.drills.size())}, {part});
    // A component with the name of the main file would overwrite it, so this drill is refused like
    // the five before it.
    service.addDrill({.name = "Self"}, {"Self.xml"});
    writeFile(storage("video/a.mp4"), "video");
    logIn();
    downloadAll();
    service.changed = names;
    check();

    const QStringList mainFiles = query("SELECT DISTINCT xml_url FROM user_download_status");
    // As many different main files as names shows two things: no two names share a folder, and
    // none of the six drills with bad components was recorded.
    EXPECT_EQ(mainFiles.size(), names.size());
    for (const QString& mainFile : mainFiles) {
        const QString file = storage(mainFile);
        // Two steps up from storage/folder/file.xml is storage again, so each drill lies exactly
        // one folder deep.
        EXPECT_EQ(QDir::cleanPath(file + "/../.."), QDir::cleanPath(storage()));
        EXPECT_TRUE(deck->trainer().platform.http.localFile(file + "?cacheBreaker=1"));
    }
    // Each drill's main file, its part and its digests.
    EXPECT_EQ(filesBelow(storage()).size(), 3 * names.size() + 2);
    // Beside storage, only the stores' files.
    for (const QString& file : filesBelow(folder.path()))
        EXPECT_TRUE(folder.filePath(file).startsWith(storage()) || file.endsWith(".json"))
            << file.toStdString();
    EXPECT_EQ(readFile(storage("video/a.mp4")), "video");
    EXPECT_THAT(service.requestsWith("stolen"), testing::IsEmpty());
}

TEST_F(Download, AComponentIsStoredWhereTheLoaderReadsItOrTheDrillIsRefused) {
    const QStringList odd{"sub/../example_graphics.xml",
                          "example_graphics.xml?../../x",
                          "./dot.xml",
                          "twice//slash.xml",
                          "back\\slash.xml",
                          "mark.xml#x",
                          "folder/",
                          "sub/%2e%2e/escaped.xml"};
    // The number is the count of drills before this one, so "Drill 3" holds odd[3], and the loop
    // below can go from row to name by its index.
    for (const QString& component : odd)
        service.addDrill({.name = "Drill " + QString::number(service.drills.size())}, {component});
    service.files["example_graphics.xml"] = "<graphics/>";
    logIn();
    downloadAll();

    // A drill marked saved opens offline; what cannot be stored so is not asked for.
    for (int index = 0; index < odd.size(); ++index) {
        SCOPED_TRACE(qPrintable(odd[index]));
        // Refusing a drill is as good as storing it; only a row with the star promises a file that
        // the loader finds.
        if (!rows()[index].endsWith('*'))
            continue;
        const auto file = deck->trainer().platform.http.localFile(
            storage("Drill " + QString::number(index) + '/' + odd[index] + "?cacheBreaker=1"));
        ASSERT_TRUE(file);
        EXPECT_EQ(readFile(*file), "<component/>");
    }
    EXPECT_THAT(service.requestsWith("example_graphics"), testing::IsEmpty());
    QStringList saved = rows().filter("*");
    saved.replaceInStrings("*", "");
    EXPECT_EQ(query("SELECT name FROM user_download_status ORDER BY selectedIndx"), saved);
}

TEST_F(Download, ADrillNeverReplacesTheFilesOfAnotherOfTheSameName) {
    service.addDrill({.name = "Same name"}, {"one.xml"});
    // The trailing blank does not count in the folder's name, so both drills lay claim to one
    // folder.
    service.addDrill({.name = "Same name "}, {"two.xml"});
    service.files["one.xml"] = "<one/>";
    service.files["two.xml"] = "<two/>";
    // Whichever is stored first keeps the folder.
    for (const int first : {1, 2}) {
        SCOPED_TRACE(first);
        QDir(folder.filePath("a320-trainer")).removeRecursively();
        service.overrides.clear();
        // In the second round the first drill's component fails, so the second drill takes the
        // folder. The next run, without the failure, must leave the first drill out.
        if (first == 2)
            service.overrides["one.xml"] = {.status = 500};
        logIn();
        downloadAll();
        service.overrides.clear();
        downloadAll();
        const QString kept = first == 1 ? "one.xml" : "two.xml";
        EXPECT_THAT(rows(), first == 1 ? ElementsAre("Same name*", "Same name")
                                       : ElementsAre("Same name", "Same name*"));
        EXPECT_THAT(filesBelow(storage()),
                    ElementsAre("Same name/.fetched.json", "Same name/Same name.xml",
                                "Same name/" + kept, "kvoDB.db"));
        EXPECT_THAT(query("SELECT id FROM user_download_status"),
                    ElementsAre(QString::number(first)));

        fetched();
        // Both drills answer to the changed name, and only the one that holds the folder is
        // fetched.
        service.changed = {"Same name"};
        check();
        EXPECT_EQ(fetched(), QString::number(first));
        EXPECT_EQ(readFile(storage("Same name/" + kept)), first == 1 ? "<one/>" : "<two/>");
        setReachable(false);
        EXPECT_THAT(rows(), ElementsAre("Same name*"));
        service.setReachable(true);
        // The next round deletes the trainer's folder, so the trainer has to be stopped first.
        deck.reset();
    }
}

TEST_F(Download, ADrillThatTheServiceListsUnderAnotherIdKeepsItsStoredCopy) {
    addDrills({"Leak"});
    logIn();
    downloadAll();
    ASSERT_THAT(rows(), ElementsAre("Leak*"));
    // The one drill of that name now has a new id; the old one is listed no more.
    service.drills[0].id = "7000";
    start();
    // The stored copy is matched by name, so the new id does not cost it its star; the new id
    // matters when the service is asked for the drill.
    EXPECT_THAT(rows(), ElementsAre("Leak*"));
    fetched();
    downloadAll();
    EXPECT_EQ(fetched(), "");
    EXPECT_THAT(rows(), ElementsAre("Leak*"));
    change("Leak");
    check();
    EXPECT_EQ(fetched(), "7000");
    EXPECT_EQ(stored("Leak"), "<new/><new/>");
}

TEST_F(Download, AFailedLoadSaysInPlainWordsWhatFailedAndWhatToDo) {
    const DrillService::Drill drill = serveBundled();
    logIn();
    // Opens the drill, takes the words on the screen and those in the log, and goes back to the
    // list, so that the next failure starts from the same place.
    const auto openAndRead = [this, &drill] {
        testing::internal::CaptureStderr();
        deck->click("root/text=" + drill.name);
        awaitDrill(*deck);
        const QString said = text("mainDrillLdr/failure");
        const QString logged = QString::fromStdString(testing::internal::GetCapturedStderr());
        deck->click("root/mainDrillLdr");
        deck->wait(0.5);
        return std::pair(said, logged);
    };
    // A refused request, a reply of 70 million bytes and a file that is not closed. The screen
    // says the plain words and the log the technical ones, which must not show on the screen.
    const struct {
        ServerReply reply;
        const char* said;
        const char* logged;
    } online[] = {
        {{.status = 503}, "could not be fetched", "HTTP status 503"},
        {{.body = QByteArray(70'000'000, ' ')}, "could not be fetched", "too large"},
        {{.body = "<unclosed>"}, "damaged", "XML error"},
    };
    for (const auto& failure : online) {
        SCOPED_TRACE(failure.logged);
        service.overrides = {{component.toUtf8(), failure.reply}};
        const auto [said, logged] = openAndRead();
        EXPECT_THAT(said.toStdString(), testing::HasSubstr(failure.said));
        EXPECT_THAT(logged.toStdString(), testing::HasSubstr(failure.logged));
        EXPECT_THAT(said.toStdString(), testing::Not(testing::HasSubstr(failure.logged)));
    }

    service.overrides.clear();
    downloadAll();
    // The component goes from the stored copy before the network does, so the offline opening
    // meets the gap. The path of the copy is for the log alone.
    QFile::remove(storage(drill.name + '/' + component));
    setReachable(false);
    const auto [said, logged] = openAndRead();
    EXPECT_THAT(said.toStdString(), testing::HasSubstr("is damaged"));
    EXPECT_THAT(said.toStdString(), testing::Not(testing::HasSubstr(storage().toStdString())));
    EXPECT_THAT(logged.toStdString(), testing::HasSubstr(storage(drill.name).toStdString()));
}

TEST_F(Download, AStoredCopyThatFailsToLoadIsForgottenAndDownloadedAgain) {
    const DrillService::Drill drill = serveBundled();
    const QString mainFile = storage(storedMainFile(drill.name));
    const auto cut = [](const QString& path) {
        writeFile(path, readFile(path).left(readFile(path).size() / 2));
    };
    const struct {
        const char* damage;
        std::function<void()> spoil;
    } damages[] = {
        {"a component deleted", [&] { QFile::remove(storage(drill.name + '/' + component)); }},
        {"a component cut short", [&] { cut(storage(drill.name + '/' + component)); }},
        {"the main file deleted", [&] { QFile::remove(mainFile); }},
        {"the main file cut short", [&] { cut(mainFile); }},
    };
    QStringList saved;
    for (const DrillService::Drill& each : service.drills)
        saved << each.name + '*';
    QStringList others = saved;
    // serveBundled() gives the service's first drill, so the damaged one is the first row.
    others.removeFirst();
    logIn();
    downloadAll();

    // A drill that the service fails to deliver leaves the stored copy alone.
    service.overrides = {{component.toUtf8(), {.status = 503}}};
    open(drill.name);
    EXPECT_THAT(text("mainDrillLdr/failure").toStdString(), testing::HasSubstr("fetched"));
    deck->click("root/mainDrillLdr");
    deck->wait(0.5);
    service.overrides.clear();
    EXPECT_EQ(rows(), saved);

    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.damage);
        setReachable(false);
        // Offline first, then the damage: the opening has only the spoilt copy to read.
        damage.spoil();
        open(drill.name);
        EXPECT_THAT(
            text("mainDrillLdr/failure").toStdString(),
            testing::AllOf(testing::HasSubstr("damaged"), testing::HasSubstr("download it again")));
        EXPECT_FALSE(QFileInfo::exists(storage(drill.name)));
        deck->click("root/mainDrillLdr");
        deck->wait(0.5);
        EXPECT_EQ(rows(), others);

        // So it stays once the trainer starts again, offline.
        start();
        deck->wait(10);
        EXPECT_EQ(rows(), others);
        EXPECT_THAT(
            query("SELECT name FROM user_download_status WHERE name = '" + drill.name + "'"),
            testing::IsEmpty());

        setReachable(true);
        EXPECT_EQ(rows().first(), drill.name);
        fetched();
        downloadAll();
        // One id alone: the forgotten drill is fetched and the others stay as they are.
        EXPECT_EQ(fetched(), drill.id);
        EXPECT_EQ(rows(), saved);

        setReachable(false);
        open(drill.name);
        EXPECT_TRUE(shown("flightDeskPanel"));
        deck->click("desk/btnClose");
        deck->wait(0.5);
    }

    // Storage that keeps the folder: the next download still replaces the copy.
    cut(storage(drill.name + '/' + component));
    QDir(storage(".incoming")).removeRecursively();
    // A plain file in place of the .incoming folder leaves nowhere to set the damaged copy aside,
    // so its files stay. The record goes all the same, and that is what makes the next download
    // fetch the drill.
    writeFile(storage(".incoming"), "");
    open(drill.name);
    EXPECT_THAT(text("mainDrillLdr/failure").toStdString(), testing::HasSubstr("damaged"));
    EXPECT_TRUE(QFileInfo::exists(mainFile));
    deck->click("root/mainDrillLdr");
    deck->wait(0.5);
    EXPECT_EQ(rows(), others);
    QFile::remove(storage(".incoming"));
    setReachable(true);
    fetched();
    downloadAll();
    EXPECT_EQ(fetched(), drill.id);
    setReachable(false);
    open(drill.name);
    EXPECT_TRUE(shown("flightDeskPanel"));
}

TEST_F(Download, ACopyThatFailsAsItWasFetchedIsKeptAndTheDrillIsBlamed) {
    const DrillService::Drill drill = serveBundled();
    // Well formed, so that it is stored; a page with more toggles than it has room for.
    QByteArray& page = service.files[component];
    const QByteArray toggle = "<toggle value=\"off\">One more</toggle>";
    // Changes the service's own file, since page is a reference to it, so the digests taken at the
    // download match the faulty copy.
    page.replace("<specialInstruction>", "<specialInstruction>" + toggle + toggle + toggle);
    logIn();
    downloadAll();
    const QStringList stored = rows();
    const QString digests = storage(drill.name + "/.fetched.json");
    const auto openOffline = [&] {
        setReachable(false);
        open(drill.name);
        const QString said = text("mainDrillLdr/failure");
        deck->click("root/mainDrillLdr");
        deck->wait(0.5);
        setReachable(true);
        return said.toStdString();
    };
    // The copy still equals what was fetched, so another download would bring the same fault: the
    // words name the makers, the star stays and nothing is fetched.
    EXPECT_THAT(openOffline(), testing::HasSubstr("makers of the drill have to mend it"));
    EXPECT_EQ(rows(), stored);
    fetched();
    downloadAll();
    EXPECT_EQ(fetched(), "");

    // A copy without its digests, as stored before they were kept, or with them spoilt, cannot
    // be told from one changed since.
    for (const QByteArray& spoilt : {QByteArray("{}"), QByteArray("junk"), QByteArray()}) {
        // The digests are in turn without entries, not JSON and missing; the empty array stands
        // for the deletion. In each case the star goes and the drill is fetched anew.
        SCOPED_TRACE(spoilt.toStdString());
        if (spoilt.isEmpty())
            QFile::remove(digests);
        else
            writeFile(digests, spoilt);
        EXPECT_THAT(openOffline(), testing::HasSubstr("download it again"));
        EXPECT_EQ(rows().first(), drill.name);
        downloadAll();
        EXPECT_EQ(fetched(), drill.id);
    }
}

TEST_F(Download, AStoredCopyThatFailsMeetsWhatMayComeMeanwhile) {
    const DrillService::Drill drill = serveBundled();
    const QString mainFile = storage(storedMainFile(drill.name));
    const auto backToTheList = [this] {
        deck->click("root/mainDrillLdr");
        deck->wait(0.5);
    };
    logIn();
    downloadAll();
    setReachable(false);

    // Damaged while it is played, and found so at Restart.
    open(drill.name);
    ASSERT_TRUE(shown("flightDeskPanel"));
    deck->click("desk/btnPlay");
    deck->wait(1);
    // Restart reads the main file again, so the damage shows although the drill had loaded before.
    QFile::remove(mainFile);
    deck->click("desk/btnRestart");
    awaitDrill(*deck);
    EXPECT_THAT(text("mainDrillLdr/failure").toStdString(), testing::HasSubstr("damaged"));
    backToTheList();
    EXPECT_FALSE(rows().contains(drill.name));
    EXPECT_TRUE(shown("containerMc"));

    // The network comes back while the failure is shown.
    setReachable(true);
    downloadAll();
    setReachable(false);
    writeFile(mainFile, "<drill>");
    open(drill.name);
    // The drill failed while offline, and the network returns before the tap. The row then comes
    // back in the full list, without its star.
    service.setReachable(true);
    deck->wait(10);
    backToTheList();
    EXPECT_EQ(rows().first(), drill.name);

    // A copy that loads is kept; one that fails at a later opening is forgotten alone.
    downloadAll();
    setReachable(false);
    EXPECT_EQ(rows().first(), drill.name + '*');
    open(drill.name);
    deck->click("desk/btnClose");
    deck->wait(0.5);
    writeFile(mainFile, "");
    open(drill.name);
    backToTheList();
    EXPECT_EQ(rows().size(), service.drills.size() - 1);
}

TEST_F(Download, ASecondPressWhileARunIsUnderWayIsIgnored) {
    addDrills({"A", "B"});
    logIn();
    deck->click("root/settingBtn");
    deck->wait(0.8);
    deck->move("root/downLoadAllDrillBtn");
    for (int press = 0; press < 2; ++press) {
        // No time passes between the two presses, so the second comes while the first run is still
        // busy with A.
        deck->down();
        deck->up();
    }
    EXPECT_TRUE(shown("A/ldr"));
    deck->wait(1);
    EXPECT_EQ(fetched(), "12");
    EXPECT_THAT(rows(), ElementsAre("A*", "B*"));
}

TEST_F(Download, AChangedDrillIsReplacedWholeOrTriedAgainAtTheNextCheck) {
    addDrills({"A", "B"});
    logIn();
    EXPECT_EQ(check(), "");
    // The stamps below leave the seconds out: 07:09:30 is asked for as 07:09, and each check comes
    // five minutes later.
    Clock::instance().setUtc({{2031, 3, 5}, {7, 9, 30}, Qt::UTC});
    downloadAll();
    fetched();
    writeFile(storage("B/obsolete.xml"), "<x/>");

    change("B");
    // The second component breaks off in transit, though the first can be had. The old pair must
    // stay whole.
    service.overrides["B2.xml"] = {.body = "<new/>", .delivery = ServerReply::CutOff};
    EXPECT_EQ(check(), "03-05-2031 07:09");
    EXPECT_EQ(stored("B"), old);
    EXPECT_THAT(rows(), ElementsAre("A*", "B*"));

    service.overrides.clear();
    downloadAll();
    EXPECT_EQ(check(), "03-05-2031 07:14");
    EXPECT_EQ(stored("B"), "<new/><new/>");
    EXPECT_FALSE(QFile::exists(storage("B/obsolete.xml")));
    // One 2 from the check that failed and one from the check that succeeded; the Download all
    // between them asked for nothing.
    EXPECT_EQ(fetched(), "22");

    // An answer that names a drill moves the stamp on, even when that drill is not stored and
    // nothing is fetched. An answer that names none leaves it, so the last two checks both ask
    // from 07:24.
    service.changed = {"Not downloaded"};
    EXPECT_EQ(check(), "03-05-2031 07:19");
    service.changed.clear();
    EXPECT_EQ(check(), "03-05-2031 07:24");
    EXPECT_EQ(check(), "03-05-2031 07:24");
    EXPECT_EQ(fetched(), "");
}

TEST_F(Download, OnlyTheDrillThatKeepsFailingIsFetchedAgainAndTheStampSkipsNoChange) {
    addDrills({"A", "B", "C"});
    logIn();
    Clock::instance().setUtc({{2031, 3, 5}, {7, 9, 30}, Qt::UTC});
    downloadAll();
    fetched();
    // Both changes fall between the download at 07:09 and the first check, so that check reports
    // them. Later ones ask from 07:14, and the trainer itself has to remember that B is still due.
    const QDateTime changedAt({2031, 3, 5}, {7, 10}, Qt::UTC);
    service.changes = {{"B", changedAt}, {"C", changedAt}};
    service.overrides["B2.xml"] = {.status = 500};
    int requests = 0;
    service.onRequest = [&requests] { ++requests; };

    // What each check asks from, and the drills that it then fetches.
    const auto checks = [this](int count) {
        QStringList asked;
        for (int round = 0; round < count; ++round) {
            const QString since = check();
            deck->wait(1);
            asked << since + ' ' + fetched();
        }
        return asked;
    };
    EXPECT_THAT(checks(6),
                ElementsAre("03-05-2031 07:09 23", "03-05-2031 07:14 2", "03-05-2031 07:14 2",
                            "03-05-2031 07:14 2", "03-05-2031 07:14 2", "03-05-2031 07:14 2"));
    // A check is one query, a drill four requests: its details, its main file, two components.
    EXPECT_EQ(requests, (1 + 2 * 4) + 5 * (1 + 4));
    EXPECT_EQ(stored("C"), "<component/><component/>");

    // The trainer stops and starts again while B is still not in.
    start();
    service.overrides.clear();
    service.files["B1.xml"] = service.files["B2.xml"] = "<new/>";
    // A changes after the sixth check. As no answer has named a drill since the first check, the
    // next query still asks from 07:14, and A is fetched together with the remembered B.
    service.changes.emplace_back("A", QDateTime({2031, 3, 5}, {7, 40}, Qt::UTC));
    EXPECT_THAT(checks(2), ElementsAre("03-05-2031 07:14 12", "03-05-2031 07:44 "));
    EXPECT_EQ(stored("B"), "<new/><new/>");
}

TEST_F(Download, AChangeReportedWhileTheFirstDownloadIsUnderWayIsFetchedLater) {
    addDrills({"A"});
    logIn();
    Clock::instance().setUtc({{2031, 3, 5}, {7, 9, 30}, Qt::UTC});
    // Between the drill's first and second component, the service changes it and the update
    // check comes.
    service.onRequest = [this] {
        if (!service.requests.back().path().endsWith("/A1.xml"))
            return;
        service.onRequest = {};
        change("A");
        service.files[service.drills[0].mainFile] =
            "<drill version='2'><files><role filename='A1.xml'/><role filename='A2.xml'/>"
            "</files></drill>";
        Clock& clock = Clock::instance();
        // Runs a frame 300 seconds ahead from inside the request, so the update check falls while
        // A is half fetched.
        clock.runFrame(clock.now() + Clock::fromSeconds(300));
    };
    downloadAll();
    ASSERT_THAT(service.requestsWith("getUpdatedXMLFiles"), testing::SizeIs(1));
    // The change is not reported a second time, so the later fetch rests on what the trainer noted
    // during the download.
    service.changed.clear();
    check();
    EXPECT_EQ(stored("A"), "<new/><new/>");
    EXPECT_THAT(readFile(storage("A/A.xml")).toStdString(), testing::HasSubstr("version=\"2\""));
}

TEST_F(Download, ARefusedWriteKeepsTheOldDrill) {
    addDrills({"A"});
    logIn();
    downloadAll();
    change("A");
    // The new component is twice as large as the space the disk grants, so it cannot be written.
    // The limit ends with the block below, and the next check fetches A again.
    service.files["A2.xml"] = "<big>" + QByteArray(2'000'000, 'x') + "</big>";
    {
        const FullDisk disk(1'000'000);
        check();
    }
    EXPECT_EQ(stored("A"), old);
    EXPECT_EQ(filesBelow(storage()).size(), 5);
    check();
    EXPECT_TRUE(stored("A") == "<new/>" + service.files["A2.xml"]);
}

TEST_F(Download, ADrillIsMarkedSavedOnlyOnceRecordedAndAFullStorageIsSaid) {
    addDrills({"A", "B"});
    service.files["B2.xml"] = "<big>" + QByteArray(20'000, 'x') + "</big>";
    logIn();
    EXPECT_EQ(text("storageFullNote"), "");
    {
        // A's small files fit and the database's journal does not; B's large component does not.
        const FullDisk disk(3'000);
        downloadAll();
    }
    // A's files fitted but its row did not, so it gets no star and is not offered once the network
    // goes.
    EXPECT_THAT(rows(), ElementsAre("A", "B"));
    EXPECT_THAT(text("storageFullNote").toStdString(),
                testing::StartsWith("The storage of this device is full"));
    EXPECT_THAT(query("SELECT name FROM user_download_status"), testing::IsEmpty());
    setReachable(false);
    EXPECT_TRUE(shown("noInternatDetect"));

    setReachable(true);
    downloadAll();
    EXPECT_THAT(rows(), ElementsAre("A*", "B*"));
    EXPECT_EQ(text("storageFullNote"), "");
    setReachable(false);
    EXPECT_THAT(rows(), ElementsAre("A*", "B*"));
}

TEST_F(Download, StoredDrillsAreFoundByNameAfterTheListIsReordered) {
    addDrills({"A", "B", "Withdrawn"});
    logIn();
    downloadAll();
    addDrills({"New"});
    // The service now lists New, B and A and has dropped Withdrawn, whose id 3 goes to New.
    // Matching by id would mark New as stored; matching by name does not.
    service.drills = {service.drills[3], service.drills[1], service.drills[0]};
    service.drills[0].id = "3";
    start();
    EXPECT_THAT(rows(), ElementsAre("New", "B*", "A*"));

    fetched();
    change("A");
    check();
    EXPECT_EQ(fetched(), "1");
    downloadAll();
    // The places follow the new list, and Withdrawn, which the service no longer names, comes
    // after it at 3.
    EXPECT_THAT(query("SELECT selectedIndx, name FROM user_download_status ORDER BY 1"),
                ElementsAre("0|New", "1|B", "2|A", "3|Withdrawn"));
    setReachable(false);
    EXPECT_THAT(rows(), ElementsAre("New*", "B*", "A*", "Withdrawn*"));
}

TEST_F(Download, DownloadAllResumesOnlyWhileTheDrillsBeforeItsPointKeepTheirOrder) {
    // The target counts places after the removal: moveTo(4, 3) turns A B C D E into A B C E D.
    const auto moveTo = [](std::size_t from, std::size_t to) {
        return [=](std::vector<DrillService::Drill>& drills) {
            const DrillService::Drill drill = drills[from];
            drills.erase(drills.begin() + static_cast<std::ptrdiff_t>(from));
            drills.insert(drills.begin() + static_cast<std::ptrdiff_t>(to), drill);
        };
    };
    const struct {
        const char* change;
        std::function<void(std::vector<DrillService::Drill>&)> reorder;
        /// The ids asked for by the next Download all.
        const char* fetched;
    } cases[] = {
        {"none", [](auto&) {}, "2345"},
        {"behind the point", moveTo(4, 3), "2354"},
        {"before the point", moveTo(1, 0), "21345"},
        {"a drill added in front",
         [&](auto& drills) {
             addDrills({"F"});
             moveTo(5, 0)(drills);
         },
         "612345"},
    };
    for (const bool keptDigest : {true, false}) {
        for (const auto& change : cases) {
            SCOPED_TRACE(testing::Message() << change.change << (keptDigest ? "" : ", no digest"));
            deck.reset();
            QDir(folder.filePath("a320-trainer")).removeRecursively();
            service.drills.clear();
            addDrills({"A", "B", "C", "D", "E"});
            // Killed while C is under way: B is the last drill in.
            const QString trainerFolder = folder.filePath("a320-trainer");
            std::map<QString, QByteArray> left;
            service.onRequest = [&] {
                // Copies the trainer's folder at the moment C's first component is asked for. The
                // run then goes on to its end, and putting the copy back leaves the disk as a kill
                // at that moment would have.
                if (left.empty() && service.requests.back().path().endsWith("/C1.xml")) {
                    for (const QString& file : filesBelow(trainerFolder))
                        left[file] = readFile(trainerFolder + '/' + file);
                }
            };
            logIn();
            downloadAll();
            deck.reset();
            service.onRequest = {};
            QDir(trainerFolder).removeRecursively();
            for (const auto& [file, content] : left)
                writeFile(trainerFolder + '/' + file, content);
            {
                Platform platform(options.settings, options.runtime);
                AccountStores stores(platform.stores);
                // The point is the place of the last drill in, counted from 0, so 1 stands for B.
                ASSERT_EQ(stores.downLoadedDrillCount(), 1);
                ASSERT_TRUE(stores.downLoadedDrillDigest());
                // As a store from before the digest was kept.
                if (!keptDigest)
                    stores.setDownLoadedDrillCount(1, std::nullopt);
            }
            change.reorder(service.drills);
            start();
            deck->wait(1);
            fetched();
            downloadAll();
            EXPECT_EQ(fetched(), change.fetched);
            deck.reset();
            // Once looked at, the point has its digest, so that the stored list is not read again.
            Platform platform(options.settings, options.runtime);
            EXPECT_TRUE(AccountStores(platform.stores).downLoadedDrillDigest());
        }
    }
}

TEST_F(Download, OverManyDrillsARecordThatAKillLostComesBackAndOneWhoseFolderIsGoneGoes) {
    // More drills than a frame looks at.
    constexpr int count = 2500;
    for (int drill = 0; drill < count; ++drill)
        service.addDrill({.name = "Drill " + QString::number(drill), .system = "HYD"});
    logIn();
    deck.reset();
    {
        Platform platform(options.settings, options.runtime);
        AccountStores stores(platform.stores);
        std::vector<DownloadedDrillRecord> records;
        for (const DrillRecord& drill : stores.dataArr()) {
            const QString mainFile = drill.name + '/' + drill.name + ".xml";
            writeFile(storage(mainFile), "<drill><files/></drill>");
            // The last drill was installed, and the kill came before its row.
            if (drill.index < count - 1)
                records.push_back({drill, drill.index, mainFile});
        }
        stores.setOffLineArray(records);
    }
    // Writes rows 0 to 2498 by counting up in SQL, with the id one above the place. The last
    // drill, at 2499, gets none, as in the offline list.
    query(QString("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                  "INSERT INTO user_download_status (selectedIndx, isSelected, name, id, refID, "
                  "system, f_phase, created_date, xml_url) SELECT i, 'true', 'Drill ' || i, i + 1, "
                  "'', 'HYD', '', '', 'Drill ' || i || '/Drill ' || i || '.xml' FROM n")
              .arg(count - 2));
    // A folder that went while the trainer was not running.
    QDir(storage("Drill 2400")).removeRecursively();
    ASSERT_EQ(query("SELECT COUNT(*) FROM user_download_status"), QStringList{"2499"});

    service.setReachable(false);
    start();
    deck->wait(3);
    // One row went with its folder and one came back, so the count is 2499 as before, while the
    // highest place is now 2499.
    EXPECT_THAT(query("SELECT COUNT(*), MAX(selectedIndx) FROM user_download_status"),
                ElementsAre("2499|2499"));
    EXPECT_THAT(query("SELECT selectedIndx, id, system, xml_url FROM user_download_status "
                      "WHERE name IN ('Drill 2400', 'Drill 2499')"),
                ElementsAre("2499|2500|HYD|Drill 2499/Drill 2499.xml"));
    deck.reset();
    Platform platform(options.settings, options.runtime);
    const std::vector<DownloadedDrillRecord> kept = AccountStores(platform.stores).offLineArray();
    ASSERT_EQ(kept.size(), 2499U);
    EXPECT_EQ(kept.back().name, "Drill 2499");
    // The row keeps the drill's place in the service's list, 2499, while the offline list counts
    // its own entries and ends at 2498.
    EXPECT_EQ(kept.back().index, 2498);
    EXPECT_EQ(kept.back().xml_url, "Drill 2499/Drill 2499.xml");
}

TEST_F(Download, OnIosTheBundledVideosAreCopiedToo) {
    options.runtime.platformCode = "IOS";
    options.runtime.dataDirectory = folder.filePath("data");
    writeFile(folder.filePath("data/XML/videos.xml"),
              "<PLAYLIST><VIDEO TITLE='video1'>appdata/video/one.mp4</VIDEO></PLAYLIST>");
    writeFile(folder.filePath("data/appdata/video/one.mp4"), "frames");
    logIn();
    EXPECT_FALSE(QFile::exists(storage("video")));
    downloadAll();
    EXPECT_EQ(readFile(storage("video/one.mp4")), "frames");
}

TEST_F(Download, AfterLogoutNoVideoIsCopiedUntilTheNextDownloadOfAll) {
    options.runtime.platformCode = "IOS";
    options.runtime.dataDirectory = folder.filePath("data");
    service.files["one.mp4"] = "frames";
    writeFile(folder.filePath("data/XML/videos.xml"), "<PLAYLIST><VIDEO TITLE='video1'>" +
                                                          service.endpoint().toUtf8() +
                                                          "xmlv2/one.mp4</VIDEO></PLAYLIST>");
    logIn();
    downloadAll();
    EXPECT_EQ(readFile(storage("video/one.mp4")), "frames");

    useSetting("logout");
    // Just over an hour, for anything that logout left waiting. A copy made in that time would
    // have created the storage folder again.
    deck->wait(3601);
    EXPECT_FALSE(QFile::exists(storage()));

    fillIn(service.password);
    downloadAll();
    EXPECT_EQ(readFile(storage("video/one.mp4")), "frames");
}

/// What may have become of the stored drills while the trainer was not running.
enum class StartState {
    AsLeft,
    SpoiltDatabase,
    EmptiedDatabase,
    /// Killed between a drill's installation and its database row.
    RowNeverWritten,
    /// Killed between a drill's database row and the offline list.
    OfflineListNeverWritten,
    StorageFolderMoved,
};

// Runs its test once for each state of the storage. SetUp() serves the bundled drills and keeps
// their names in the service's order, which is the order the rows are compared in.
class StoredAtStart : public MobileDevice, public testing::WithParamInterface<StartState> {
protected:
    void SetUp() override {
        MobileDevice::SetUp();
        service.addFolder(options.runtime.dataDirectory + "/XML");
        for (const DrillService::Drill& drill : service.drills)
            names << drill.name;
    }

    /// Changes what the stopped trainer left.
    void spoil() {
        // The trainer must be stopped by now, since a running one could still write to the files
        // that are changed here.
        switch (GetParam()) {
        case StartState::AsLeft:
            break;
        case StartState::SpoiltDatabase: {
            QByteArray noise;
            for (int byte = 0; byte < 5000; ++byte)
                noise += static_cast<char>((byte * 7919) % 251);
            writeFile(storage("kvoDB.db"), noise);
            break;
        }
        case StartState::EmptiedDatabase:
            writeFile(storage("kvoDB.db"), "");
            break;
        case StartState::RowNeverWritten:
            query("DELETE FROM user_download_status WHERE selectedIndx = 1");
            break;
        case StartState::OfflineListNeverWritten: {
            Platform platform(options.settings, options.runtime);
            AccountStores stores(platform.stores);
            std::vector<DownloadedDrillRecord> records = stores.offLineArray();
            // Keeps the first drill alone, so each of the others has a row in the database and no
            // entry in the offline list.
            records.resize(1);
            stores.setOffLineArray(records);
            break;
        }
        case StartState::StorageFolderMoved:
            // The new parent folder has to exist before the rename. The settings then name it, so
            // the trainer meets the same files under another path.
            QDir().mkpath(folder.filePath("moved"));
            QDir().rename(folder.filePath("a320-trainer"), folder.filePath("moved/a320-trainer"));
            options.settings.storageDirectory = folder.filePath("moved");
            break;
        }
    }

    void openEachOffline() {
        for (const QString& name : names) {
            SCOPED_TRACE(qPrintable(name));
            const auto& list = deck->get<Sprite>("root/containerMc/content");
            ASSERT_TRUE(list.findChild(name));
            press(list.child<Sprite>(name));
            awaitDrill(*deck);
            EXPECT_TRUE(shown("flightDeskPanel"));
            // Both ways lead back to the list, so one drill that fails does not hide how the next
            // ones do.
            if (shown("flightDeskPanel"))
                deck->click("desk/btnClose");
            else
                deck->click("root/mainDrillLdr");
            deck->wait(0.5);
        }
    }

    QStringList names;
};

TEST_P(StoredAtStart, EveryStoredDrillIsOfferedAndOpensOfflineAndIsNotFetchedAgain) {
    logIn();
    downloadAll();
    ASSERT_EQ(rows().size(), names.size());
    deck.reset();
    spoil();

    service.setReachable(false);
    start();
    deck->wait(10);
    QStringList saved;
    for (const QString& name : names)
        saved << name + '*';
    EXPECT_EQ(rows(), saved);
    openEachOffline();

    service.setReachable(true);
    deck->wait(10);
    EXPECT_EQ(rows(), saved);
    service.requests.clear();
    downloadAll();
    // The records mended offline must satisfy the download too, which would otherwise fetch the
    // drills again.
    EXPECT_THAT(service.requestsWith("getDrillDetails"), testing::IsEmpty());
    deck.reset();

    // The folder goes back to where it was, so that the query below finds the database in its
    // usual place.
    if (GetParam() == StartState::StorageFolderMoved)
        QDir().rename(folder.filePath("moved/a320-trainer"), folder.filePath("a320-trainer"));
    QStringList recorded;
    for (const QString& name : names)
        recorded << name + '|' + name + '/' + name + ".xml";
    // A database that was rebuilt need not hold its rows in the old order.
    EXPECT_THAT(query("SELECT name, xml_url FROM user_download_status"),
                testing::UnorderedElementsAreArray(recorded));
}

INSTANTIATE_TEST_SUITE_P(Download, StoredAtStart,
                         testing::Values(StartState::AsLeft, StartState::SpoiltDatabase,
                                         StartState::EmptiedDatabase, StartState::RowNeverWritten,
                                         StartState::OfflineListNeverWritten,
                                         StartState::StorageFolderMoved));

TEST(IncomingDrill, RecoveryPutsBackADrillThatWasMovedAside) {
    const QTemporaryDir folder;
    const ApplicationStorage storage(folder.path());
    // Folder 1 stands for a kill after A was set aside and before its new copy took its place, so
    // recovery puts the former one back. In folder 2 the new B is already in, so its former copy
    // is dropped.
    writeFile(storage.path(".incoming/1/former/A/A.xml"), "old");
    writeFile(storage.path(".incoming/1/new/A.xml"), "new");
    writeFile(storage.path(".incoming/2/former/B/B.xml"), "old");
    writeFile(storage.path("B/B.xml"), "new");

    IncomingDrill::recover(storage);
    EXPECT_THAT(filesBelow(folder.path()), ElementsAre("A/A.xml", "B/B.xml"));
    EXPECT_EQ(readFile(storage.path("A/A.xml")) + readFile(storage.path("B/B.xml")), "oldnew");
}

TEST(IncomingDrill, ADiscardedDrillIsGoneWholeAndStaysGoneAfterAKill) {
    const QTemporaryDir folder;
    const ApplicationStorage storage(folder.path());
    writeFile(storage.path("A/A.xml"), "a");
    writeFile(storage.path("A/sub/one.xml"), "one");
    writeFile(storage.path("B/B.xml"), "b");
    EXPECT_TRUE(IncomingDrill::discard(storage, "A"));
    EXPECT_TRUE(IncomingDrill::discard(storage, "never stored"));
    // The parent, storage itself by two ways, and the working folder: deleting one of them would
    // take more than a single drill.
    for (const char* outside : {"..", "B/..", "", ".incoming"})
        EXPECT_FALSE(IncomingDrill::discard(storage, outside)) << outside;
    EXPECT_THAT(filesBelow(folder.path()), ElementsAre("B/B.xml"));

    // Killed before the folder set aside was deleted.
    writeFile(storage.path(".incoming/1/discarded/B.xml"), "b");
    IncomingDrill::recover(storage);
    EXPECT_THAT(filesBelow(folder.path()), ElementsAre("B/B.xml"));
}

} // namespace
} // namespace a320
