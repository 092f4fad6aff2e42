#include "app/main_document.h"
#include "support/mobile_device.h"

namespace a320 {
namespace {

using testing::ElementsAre;

class Login : public MobileDevice {
protected:
    Login() { service.addDrill({.name = "ENG FIRE"}); }

    /// What the login panel shows beside its form, which has to be there, with no spinner.
    QString notice() {
        EXPECT_TRUE(shown("loginMc"));
        EXPECT_FALSE(shown("_ldr") || shown("loginLoaderMc") || shown("loggedInHeader"));
        // The place of the button is never left an empty bar.
        EXPECT_TRUE(shown("login_Btn") || shown("retryHint"));
        return QString(shown("incorrectLoginDetails") ? "rejected" : "") +
               (shown("_loginPanel/noInternatDetect") ? "unreachable" : "");
    }
};

TEST_F(Login, TheFormKeepsItsPlaceholdersAndArmsOnlyWhenFilledIn) {
    start();
    EXPECT_FALSE(shown("splashScreen"));
    EXPECT_EQ(text("emailTxt") + ',' + text("pwdTxt"), "Email Address,Password");

    deck->click("root/emailTxt");
    EXPECT_EQ(text("emailTxt"), "");
    deck->click("root/pwdTxt");
    EXPECT_EQ(text("emailTxt"), "Email Address");
    deck->type("Password");
    EXPECT_FALSE(text("pwdTxt").contains("Pass"));

    deck->click("root/emailTxtBox", 0.01, 0.1);
    deck->type("someone");
    deck->click("root/login_Btn");
    deck->wait(0.2);
    EXPECT_EQ(text("emailTxt"), "someone");
    EXPECT_TRUE(service.requests.empty());
}

TEST_F(Login, AnAcceptedLoginKeepsThePasswordInTheKeychainAlone) {
    service.userName = "<b>Kim</b> & Co";
    logIn();
    EXPECT_THAT(rows(), ElementsAre("ENG FIRE"));
    EXPECT_EQ(text("loggedInHeader/txt"), "<b>Kim</b> & Co");
    EXPECT_EQ(text("connStatustxt"), "ON LINE");

    EXPECT_EQ(storedPassword(), service.password);
    for (const QString& file : filesBelow(folder.path()))
        EXPECT_FALSE(readFile(folder.filePath(file)).contains("s3cret")) << qPrintable(file);

    start();
    EXPECT_THAT(rows(), ElementsAre("ENG FIRE"));
    EXPECT_THAT(query("SELECT * FROM user_login"), ElementsAre(service.email + "|NULL"));
}

TEST_F(Login, AStoredAccountWhosePasswordTheKeychainLostIsAskedForItWithoutBlame) {
    logIn();
    downloadAll();
    deck->trainer().platform.credentials.remove(service.email);

    // Offline the stored drills are still there; once the service is reached it asks.
    service.setReachable(false);
    start();
    EXPECT_THAT(rows(), ElementsAre("ENG FIRE*"));
    const std::size_t asked = service.requestsWith("getDrillList").size();
    setReachable(true);
    const auto askedWithoutBlame = [&] {
        EXPECT_EQ(notice(), "");
        EXPECT_EQ(text("emailTxt"), service.email);
        EXPECT_EQ(text("pwdTxt"), "Password");
    };
    askedWithoutBlame();
    start();
    deck->wait(2);
    askedWithoutBlame();
    EXPECT_EQ(service.requestsWith("getDrillList").size(), asked);

    deck->click("root/pwdTxt");
    deck->type(service.password);
    deck->click("root/login_Btn");
    deck->wait(1);
    EXPECT_THAT(rows(), ElementsAre("ENG FIRE*"));
    EXPECT_EQ(storedPassword(), service.password);
}

TEST_F(Login, ARejectionOffersRecoveryAndNeverUnmasksTyping) {
    options.settings.reviewAccount = service.email;
    start();
    deck->click("root/emailTxt");
    deck->type(service.email);
    deck->click("root/pwdTxt");
    deck->type("wrong");
    deck->key("Return");
    deck->wait(0.2);
    EXPECT_TRUE(shown("retryHint"));
    deck->type("more");
    EXPECT_EQ(notice(), "rejected");
    EXPECT_EQ(text("pwdTxt"), "Password");
    EXPECT_EQ(storedPassword(), "");
    EXPECT_TRUE(deck->trainer().library.stores.isAppleUserLogin());

    deck->click("root/forgotpwd");
    EXPECT_THAT(deck->browser(), ElementsAre(service.endpoint() + "profile/lost-password/"));

    setReachable(false);
    setReachable(true);
    EXPECT_EQ(service.requests.size(), 1U);
}

TEST_F(Login, EveryFailureOfTheListRequestReturnsToTheForm) {
    const std::pair<ServerReply, const char*> cases[] = {
        {{.status = 500}, "unreachable"},
        {{.body = "<api>cut off</api>", .delivery = ServerReply::CutOff}, "unreachable"},
        {{.body = "<api>"}, "unreachable"},
        {{.body = "<api>100%</api>"}, "rejected"},
        {{.body = ""}, "rejected"},
    };
    for (const auto& [reply, expected] : cases) {
        service.overrides["getDrillList"] = reply;
        logIn();
        EXPECT_EQ(notice(), expected) << reply.body.data();
    }
}

TEST_F(Login, WithoutAServiceTheFormSaysSoAndCanBeTriedAgain) {
    service.setReachable(false);
    logIn();
    EXPECT_EQ(notice(), "unreachable");
    EXPECT_TRUE(shown("login_Btn/disarmed"));

    setReachable(true);
    EXPECT_TRUE(service.requests.empty());
    fillIn(service.password);
    EXPECT_THAT(rows(), ElementsAre("ENG FIRE"));

    options.settings.endpoint.clear();
    start();
    EXPECT_EQ(notice(), "unreachable");
    fillIn(service.password);
    EXPECT_EQ(notice(), "unreachable");
}

TEST_F(Login, WithNoServiceSetUpTheFirstScreenSaysSoAndKeepsWhatIsTyped) {
    options.settings.endpoint.clear();
    start();
    EXPECT_EQ(notice(), "unreachable");
    EXPECT_EQ(text("_loginPanel/noInternatDetect"),
              "No drill service is set up|Set an endpoint in settings.ini.");
    EXPECT_TRUE(shown("login_Btn/disarmed"));

    fillIn(service.password);
    deck->key("Return");
    deck->wait(0.2);
    EXPECT_EQ(notice(), "unreachable");
    EXPECT_EQ(text("emailTxt"), service.email);
    EXPECT_NE(text("pwdTxt"), "Password");
    EXPECT_TRUE(shown("login_Btn/disarmed"));
    EXPECT_FALSE(shown("retryHint"));
}

TEST_F(Login, AStoredPasswordThatNoLongerWorksLeadsToTheForm) {
    logIn();
    downloadAll();
    service.password = "changed";
    start();
    EXPECT_EQ(notice(), "rejected");
    EXPECT_EQ(text("emailTxt"), service.email);

    // Offline the trainer cannot know, and finds out when the network is back.
    service.setReachable(false);
    start();
    EXPECT_THAT(rows(), ElementsAre("ENG FIRE*"));
    setReachable(true);
    EXPECT_EQ(notice(), "rejected");
    fillIn("changed");
    EXPECT_THAT(rows(), ElementsAre("ENG FIRE*"));
}

TEST_F(Login, LogoutWipesOurStorageAndNothingElse) {
    writeFile(folder.filePath("letter"), "dear");
    logIn();
    downloadAll();
    useSetting("logout");

    EXPECT_EQ(notice(), "");
    EXPECT_EQ(text("emailTxt") + ',' + text("pwdTxt"), "Email Address,Password");
    EXPECT_EQ(storedPassword(), "");
    EXPECT_THAT(filesBelow(folder.path()),
                ElementsAre("a320-trainer/stores/updateTimeonDwnBtnSO.json", "letter"));

    setReachable(false);
    setReachable(true);
    EXPECT_EQ(notice(), "");
    fillIn(service.password);
    EXPECT_THAT(rows(), ElementsAre("ENG FIRE"));
    downloadAll();
    EXPECT_THAT(rows(), ElementsAre("ENG FIRE*"));
}

TEST_F(Login, TheScreenStaysInLandscape) {
    start();
    ScreenOrientation& screen = deck->trainer().document().screenOrientation();
    screen.follow(Qt::InvertedLandscapeOrientation);
    screen.follow(Qt::PortraitOrientation);
    screen.follow(Qt::InvertedPortraitOrientation);
    EXPECT_EQ(screen.orientation(), Qt::InvertedLandscapeOrientation);
}

} // namespace
} // namespace a320
