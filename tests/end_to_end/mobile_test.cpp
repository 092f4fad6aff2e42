/*
 * Plays the trainer on a mobile device from end to end: log-in, downloads, offline drills, updates
 * and the page behind the info button. A test works with the deck in this process or with a second
 * process that it can kill. Both use the same storage, so what one leaves behind is what the next
 * start() or launch() finds. launch() drops the deck, so a test calls start() before it touches
 * the deck again. The service records the requests of both, which tells a fetch from a use of
 * stored data.
 */
#include "library/service/service_protocol.h"
#include "support/drill_deck.h"
#include "support/mobile_device.h"
#include "support/trainee.h"
#include "support/trainer_process.h"

namespace a320 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Mobile : public MobileDevice {
protected:
    /// Starts the trainer as another process, on the same storage and keychain.
    TrainerProcess&
    launch(const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
        // The deck goes first, so that two trainers never work on the one storage at once.
        deck.reset();
        // A second launch() destroys the process of the first before it builds the new one.
        other.emplace(writeSettingsForAnother(), environment);
        other->run({"wait", 0.5});
        return *other;
    }

    void logInThere() { fillInThere(*other); }

    void downloadAllThere() {
        other->run({"click", "root/settingBtn"});
        other->run({"wait", 0.8});
        other->run({"click", "root/downLoadAllDrillBtn"});
        other->run({"wait", 0.8});
    }

    // The hook looks `other` up only when a request comes, so it can be set before launch(). It
    // stays set afterwards and sees the requests of a later deck too.
    void killAtRequestFor(const QByteArray& file) {
        service.onRequest = [this, file] {
            if (service.requests.back().target.endsWith(file))
                other->kill();
        };
    }

    /// Offers a drill that ends at step 2, under a name that no folder can have.
    void offerShortDrill() {
        // The steps count by their place, not by their attribute: PLAY leads from 0 to 1, gen1
        // from 1 to 2, and the last step asks for no key.
        const DrillFolder drill({.steps = R"(<drill step="0"><key action="PLAY"/></drill>
                                             <drill step="0"><key action="ELEC.gen1"/></drill>
                                             <drill step="0"/>)"});
        service.addFolder(drill.path("."));
        // back() is the drill just added, so the renaming must directly follow addFolder().
        service.drills.back().name = shortDrill;
    }

    void pick(const QString& drillName) {
        const Sprite& row = deck->get<Sprite>("root/containerMc/content").child<Sprite>(drillName);
        press(row);
        awaitDrill(*deck);
    }

    // Expecting step 0 also shows, on a second play, that nothing is left of the first. The desk
    // stays open, so a caller must close() it before the next pick().
    void playShortDrill() {
        pick(shortDrill);
        EXPECT_FALSE(shown("appManager"));
        EXPECT_EQ(deck->step(), 0);
        Trainee(*deck).doStepsUntil(2);
    }

    void close() {
        deck->click("desk/btnClose");
        EXPECT_TRUE(shown("drillListMc"));
    }

    const QString shortDrill = "ELEC AC/DC + GEN?";
    std::optional<TrainerProcess> other;
};

// The list, the account and the drills must all come from storage here, as the second process is
// dead and the service out of reach.
TEST_F(Mobile, DownloadedDrillsArePlayedByALaterProcessWithoutTheService) {
    offerShortDrill();
    service.addFolder(options.runtime.dataDirectory + "/XML");
    launch();
    logInThere();
    downloadAllThere();
    other->run({"wait", 1});
    service.setReachable(false);
    other->kill();

    start();
    EXPECT_EQ(text("connStatustxt"), "OFF LINE");
    EXPECT_EQ(query("SELECT name FROM user_download_status").size(), service.drills.size());
    playShortDrill();
    close();
    // The folder added after the short drill, hence index 1.
    pick(service.drills[1].name);
    EXPECT_TRUE(shown("flightDeskPanel"));
    // The one request is from the killed process; the offline start added none.
    EXPECT_EQ(service.requestsWith("getDrillList").size(), 1U);
}

TEST_F(Mobile, OneOnlineDrillFollowsAnotherAndAFailedLoadLeadsBack) {
    offerShortDrill();
    service.addDrill({.name = "Broken"});
    logIn();
    playShortDrill();
    close();

    pick("Broken");
    EXPECT_TRUE(shown("mainDrillLdr/failure"));
    deck->click("root/mainDrillLdr");
    playShortDrill();
    EXPECT_FALSE(deck->ended());
}

TEST_F(Mobile, MoreInfoOpensTheDrillsPageLoggedIn) {
    offerShortDrill();
    // Gives the addresses opened in the browser of the current deck.
    const auto pressMoreInfo = [this] {
        pick(shortDrill);
        deck->click("desk/btnInfo");
        deck->wait(0.1);
        return deck->browser();
    };
    logIn();
    // The name in lower case, with hyphens for spaces and without the plus: "ELEC AC/DC + GEN?"
    // gives "elec-ac/dc--gen?". Its slash and question mark stay.
    EXPECT_THAT(pressMoreInfo(),
                ElementsAre(service.endpoint() + "drill/elec-ac/dc--gen?_doreve-a320_eisii-cfm/"));
    EXPECT_EQ(service.requests.back().field("login_email"), service.email);
    EXPECT_EQ(service.requests.back().field("login_password"), service.password);

    service.overrides["auto-login"] = {.body = "file%3A///bin/sh"};
    // The log-in is remembered, so each restart leads to the drill list without logIn(). The
    // changed options add up: the last run below still has the IOS code.
    start();
    EXPECT_THAT(pressMoreInfo(), IsEmpty());

    service.requests.clear();
    options.runtime.platformCode = "IOS";
    start();
    pressMoreInfo();
    EXPECT_THAT(service.requestsWith("auto-login"), IsEmpty());

    options.settings.reviewAccount = service.email;
    start();
    pick(shortDrill);
    EXPECT_FALSE(shown("btnInfo"));
}

TEST_F(Mobile, MoreInfoWithoutTheStoredPasswordOpensTheDrillsPageForALogInThere) {
    offerShortDrill();
    logIn();
    pick(shortDrill);
    // Removed only now, since logIn() stores the password.
    deck->trainer().platform.credentials.remove(service.email);
    service.requests.clear();
    deck->click("desk/btnInfo");
    deck->wait(0.1);
    EXPECT_THAT(deck->browser(),
                ElementsAre(service.endpoint() + "drill/elec-ac/dc--gen?_doreve-a320_eisii-cfm/"));
    // The address is the same as with a password, so only the absent request shows that no log-in
    // was tried.
    EXPECT_THAT(service.requestsWith("auto-login"), IsEmpty());
}

TEST_F(Mobile, MoreInfoFollowsTheDrillOnTheDeskAlsoWhenItCameFromStorage) {
    offerShortDrill();
    service.addFolder(options.runtime.dataDirectory + "/XML");
    logIn();
    downloadAll();
    // An online drill comes first, so that an address still naming it would show up below.
    pick(shortDrill);
    close();

    setReachable(false);
    const QString stored = service.drills[1].name;
    pick(stored);
    setReachable(true);
    deck->click("desk/btnInfo");
    deck->wait(0.1);
    EXPECT_THAT(deck->browser(), ElementsAre(service.endpoint() + "drill/" +
                                             ServiceProtocol::pageName(stored).toLower() +
                                             "_doreve-a320_eisii-cfm/"));
}

TEST_F(Mobile, AKilledDownloadLeavesWholeDrillsAndResumes) {
    for (const QString name : {"A", "B", "C", "D"})
        service.addDrill({.name = name}, {name + "1.xml", name + "2.xml"});
    // Drills are fetched in order, so at this request A and B are whole, C is begun and D is
    // untouched.
    killAtRequestFor("C2.xml");
    launch();
    logInThere();
    downloadAllThere();
    ASSERT_FALSE(other->alive());

    service.setReachable(false);
    start();
    EXPECT_THAT(rows(), ElementsAre("A*", "B*"));
    // Nothing of C may be left, not even the files that had already come.
    EXPECT_THAT(filesBelow(storage()),
                ElementsAre("A/.fetched.json", "A/A.xml", "A/A1.xml", "A/A2.xml", "B/.fetched.json",
                            "B/B.xml", "B/B1.xml", "B/B2.xml", "kvoDB.db"));
    setReachable(true);
    // Cleared so that the counts below cover the resumed download alone.
    service.requests.clear();
    downloadAll();
    EXPECT_THAT(rows(), ElementsAre("A*", "B*", "C*", "D*"));
    EXPECT_THAT(service.requestsWith("A1.xml"), IsEmpty());
    // B is asked for again although it was whole, while A is not.
    EXPECT_EQ(service.requestsWith("B1.xml").size(), 1U);
}

TEST_F(Mobile, AKilledUpdateLeavesTheOldDrillAndIsTriedAgain) {
    service.addDrill({.name = "A"}, {"1.xml", "2.xml"});
    logIn();
    downloadAll();
    service.files["1.xml"] = service.files["2.xml"] = "<new/>";
    service.changed = {"A"};
    // Joins both files, so a mixture of old and new would match neither expected text.
    const auto stored = [&] { return readFile(storage("A/1.xml")) + readFile(storage("A/2.xml")); };

    // By then the new 1.xml has been asked for, yet neither stored file may change until both are
    // there.
    killAtRequestFor("/2.xml");
    launch().run({"wait", 301});
    ASSERT_FALSE(other->alive());
    EXPECT_EQ(stored(), "<component/><component/>");

    start();
    deck->wait(301);
    EXPECT_EQ(stored(), "<new/><new/>");
    const auto queries = service.requestsWith("getUpdatedXMLFiles");
    // The same query again means that the killed update was not recorded as done.
    EXPECT_EQ(queries.front().target, queries.back().target);
}

TEST_F(Mobile, WithoutAKeychainThePasswordIsNotKept) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // No bus listens at this path, so the keychain cannot be reached. The configuration moves into
    // the test's folder, where the search at the end covers it.
    environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + folder.filePath("no-bus"));
    environment.insert("XDG_CONFIG_HOME", folder.filePath("config"));
    launch(environment);
    logInThere();
    EXPECT_TRUE(other->run({"get", "root/drillListMc"})["shown"].toBool());

    EXPECT_TRUE(launch(environment).run({"get", "root/loginMc"})["shown"].toBool());
    // The log-in of the first process; the second has no password to send.
    EXPECT_EQ(service.requests.size(), 1U);
    for (const QString& file : filesBelow(folder.path()))
        EXPECT_FALSE(readFile(folder.filePath(file)).contains("s3cret")) << qPrintable(file);
}

} // namespace
} // namespace a320
