/*
 * Drills are loaded from a small HTTP server or from disk, and the tests check which files are
 * asked for, from which folder and in what order, and what is reported when a load fails.
 * ServedDrill records the requests, while withFiles and nameQrh shape the drill that is served.
 * Most tests build a Deck, let awaitDrill finish the load, and then look at the requests, the desk
 * or failureOf. The last test parses drill texts directly, without a deck.
 */
#include "app/main_document.h"
#include "service/http_server.h"
#include "support/drill_deck.h"
#include "support/files.h"
#include "support/printers.h"

#include <gmock/gmock.h>

namespace a320 {
namespace {

using testing::HasSubstr;

// Calling this is itself a check that the desk stays hidden after a failed load; the reason is
// returned even if that check fails.
std::string failureOf(Deck& deck) {
    EXPECT_FALSE(deck.find("desk").visible());
    return deck.trainer().document().mainDrillLdr().reason().toStdString();
}

// Each role gets a minimal well-formed file, enough for the loader to fetch and parse it.
DrillText withFiles(const QStringList& roles) {
    DrillText drill;
    for (const QString& role : roles)
        drill.files[role] = "<file/>";
    return drill;
}

/// Serves a drill as the service does, and notes what is asked for.
struct ServedDrill : DrillFolder {
    using DrillFolder::DrillFolder;

    // The main file and the service lie in different folders, so a recorded path tells which of
    // the two a file was taken from.
    TrainerOptions options() const {
        TrainerOptions options;
        options.settings.endpoint = server.address() + "service/";
        options.runtime.mainXML = server.address() + "elsewhere/main.xml";
        return options;
    }

    // Both records are declared before the server, whose handler writes to them: they exist before
    // it starts and outlive it when the object is destroyed.
    QStringList requests;
    QSet<QString> cacheBreakers;
    HttpServer server{[this](const ServerRequest& request) -> ServerReply {
        if (!request.path().endsWith(".xml"))
            return {};
        requests << request.path().remove(".xml");
        cacheBreakers << request.field("cacheBreaker");
        // Only the last part of the path picks the file, so /elsewhere/main.xml and
        // /service/xmlv2/qrh.xml are served from the same folder on disk. The server itself
        // refuses no folder; that is left to the loader under test.
        return {.body = readFile(path(request.path().section('/', -1)))};
    }};
};

TEST(DrillLoader, FetchesTheFilesInOrderFromTheServicesFolder) {
    const QStringList optional{"parallel_drill1",
                               "parallel_graphic_control1",
                               "parallel_drill2",
                               "parallel_graphic_control2",
                               "qrh",
                               "environmental",
                               "decision_making"};
    // In the last case parallel drill 2 is named without parallel drill 1, and neither of its
    // files is fetched.
    const std::pair<QStringList, QStringList> cases[] = {
        {{}, {}},
        {optional, optional},
        {{"parallel_drill2", "parallel_graphic_control2", "decision_making"}, {"decision_making"}},
    };
    for (const auto& [named, fetched] : cases) {
        ServedDrill drill(withFiles(named));
        Deck deck(drill.options());
        awaitDrill(deck);
        QStringList expected{"/elsewhere/main"};
        for (const QString& role :
             QStringList{"main_graphic_control", "default_flight_phase"} + fetched)
            expected << "/service/xmlv2/" + role;
        EXPECT_EQ(drill.requests, expected);
        EXPECT_TRUE(deck.find("desk").shown());

        deck.click("desk/btnPlay");
        deck.click("desk/btnRestart");
        deck.wait(0.5);
        // Restart fetches the whole drill again in the same order: with no optional files that
        // makes three requests, then six. The set holds one entry because both loads send the same
        // cacheBreaker value.
        EXPECT_EQ(drill.requests, expected + expected);
        EXPECT_EQ(drill.cacheBreakers.size(), 1);
    }
}

/// The drill's quick reference file, renamed in its main file.
void nameQrh(const DrillFolder& drill, const QString& name) {
    // Only the reference in the main file changes; the file on disk is still qrh.xml. The drill
    // must already name a qrh file, otherwise there is nothing to replace.
    const QByteArray main = readFile(drill.path());
    writeFile(drill.path(), QByteArray(main).replace(R"(filename="qrh.xml")",
                                                     "filename=\"" + name.toUtf8() + '"'));
}

TEST(DrillLoader, RefusesAServiceDrillFileOutsideTheServicesFolderBeforeAskingForIt) {
    // Each name leaves /service/xmlv2/ once percent signs are decoded and backslashes count as
    // separators. For example, sub%2F%2E%2E%2F..%2Fstolen.xml reads sub/../../stolen.xml, which
    // ends one folder above.
    const QString refused[] = {"%2e%2e/%2e%2e/stolen.xml", "../stolen.xml",
                               "..%2fstolen.xml",          "sub%2F%2E%2E%2F..%2Fstolen.xml",
                               "..\\stolen.xml",           "%2E%2E"};
    for (const QString& name : refused) {
        ServedDrill drill(withFiles({"qrh"}));
        nameQrh(drill, name);
        // The expected error text is captured and dropped to keep it out of the test output. Each
        // capture has to be ended before the next round, as only one can be open at a time.
        testing::internal::CaptureStderr();
        Deck deck(drill.options());
        awaitDrill(deck);
        testing::internal::GetCapturedStderr();
        // The main file is the sole request, so the names are checked before even the required
        // files are fetched. The reason quotes the name as written, not decoded.
        EXPECT_EQ(drill.requests, QStringList{"/elsewhere/main"}) << name.toStdString();
        EXPECT_THAT(failureOf(deck), HasSubstr(("\"" + name + "\" lies outside").toStdString()));
    }

    ServedDrill drill(withFiles({"qrh"}));
    // Dots alone are no ground for refusal: this name goes down into sub and back, and is
    // requested in its resolved form.
    nameQrh(drill, "sub/%2e%2e/qrh.xml");
    Deck deck(drill.options());
    awaitDrill(deck);
    EXPECT_EQ(drill.requests.last(), "/service/xmlv2/qrh");
    EXPECT_TRUE(deck.find("desk").shown());
}

TEST(DrillLoader, ALocalDrillMayStillTakeAFileFromANeighbouringFolder) {
    DrillFolder drill(withFiles({"qrh"}));
    const QString folder = QFileInfo(drill.path()).dir().dirName();
    // The name climbs out of the drill's folder and comes straight back, so it finds the same
    // qrh.xml; for a local drill the climb is allowed.
    nameQrh(drill, "../" + folder + "/qrh.xml");
    TrainerOptions options;
    options.runtime.mainXML = drill.path();
    Deck deck(options);
    awaitDrill(deck);
    EXPECT_TRUE(deck.find("desk").shown());
}

TEST(DrillLoader, ADrillOfASecureServiceTakesItsFilesFromThatServicesFolder) {
    TrainerOptions options;
    options.settings.endpoint = "https://127.0.0.1:1/app/";
    options.runtime.mainXML = "https://127.0.0.1:1/mains/drill.xml";
    // The folder is settled while the deck is built, so nothing has to answer at these ports. Main
    // file and endpoint share port 1 here, and the service's xmlv2 folder is used; with port 2 the
    // main file belongs to another server and its own folder counts.
    EXPECT_EQ(Deck(options).trainer().xmlDrillManager.mainUrl(), "https://127.0.0.1:1/app/xmlv2/");
    options.runtime.mainXML = "https://127.0.0.1:2/mains/drill.xml";
    EXPECT_EQ(Deck(options).trainer().xmlDrillManager.mainUrl(), "https://127.0.0.1:2/mains/");
}

TEST(DrillLoader, AWebDrillWithoutAServiceTakesItsFilesFromItsOwnFolder) {
    ServedDrill drill(DrillText{});
    TrainerOptions options = drill.options();
    options.settings.endpoint.clear();
    Deck deck(options);
    awaitDrill(deck);
    EXPECT_EQ(drill.requests, (QStringList{"/elsewhere/main", "/elsewhere/main_graphic_control",
                                           "/elsewhere/default_flight_phase"}));
    EXPECT_TRUE(deck.find("desk").shown());
}

TEST(DrillLoader, FindsTheFolderOfALocalDrill) {
    // In a web page the folder is one level higher, a/ instead of a/b/. A backslash wins over a
    // later slash, and HTTPS: without the two slashes is treated as a plain path.
    const std::tuple<QString, bool, QString> cases[] = {
        {"a/b/c.xml", false, "a/b/"},         {"a/b/c.xml", true, "a/"},
        {"a\\b/c.xml", false, "a\\"},         {"c.xml", false, ""},
        {"HTTPS:c/d.xml", false, "HTTPS:c/"},
    };
    for (const auto& [address, inWebPage, folder] : cases) {
        TrainerOptions options;
        options.runtime.mainXML = address;
        if (inWebPage)
            options.runtime.pageScript = [](const QString&) { return "page.html"; };
        Deck deck(options);
        awaitDrill(deck);
        EXPECT_EQ(deck.trainer().xmlDrillManager.mainUrl(), folder);
    }
}

TEST(DrillLoader, SaysWhichFileFailedAndWhy) {
    const std::pair<DrillText, const char*> cases[] = {
        {{.steps = ""}, "main.xml: the drill has no steps"},
        {{.graphics = "\n\n<graphics>"}, "main_graphic_control.xml: XML error in line 3"},
        {{.files = {{"qrh", "no XML"}}}, "qrh.xml: XML error in line 1"},
        {withFiles({"parallel_drill1"}), "main.xml: the drill names no parallel_graphic_control1"},
    };
    for (const auto& [drill, reason] : cases) {
        // The capture starts before the deck is built because the load, and with it the message,
        // happens during construction.
        testing::internal::CaptureStderr();
        DrillDeck deck(drill);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(reason));
        EXPECT_THAT(failureOf(deck), HasSubstr(reason));
    }
}

TEST(DrillLoader, RefusesAnAddressWithoutXml) {
    TrainerOptions options;
    options.runtime.mainXML = "drill.txt?apikey=secret";
    Deck deck(options);
    awaitDrill(deck);
    // The closing quote straight after .txt shows that the query is left out of the quoted
    // address.
    EXPECT_THAT(failureOf(deck), HasSubstr("\"drill.txt\": the address names no .xml file"));
}

TEST(DrillLoader, ShowsAFailureAtRestartToo) {
    DrillDeck deck;
    // The first load has already succeeded with this file, so only the new load at restart can
    // miss it.
    QFile::remove(deck.path("default_flight_phase.xml"));
    deck.click("desk/btnPlay");
    deck.click("desk/btnRestart");
    deck.wait(0.2);
    EXPECT_THAT(failureOf(deck), HasSubstr("default_flight_phase.xml: no such file"));
}

TEST(DrillLoader, IgnoresTheAnswersOfALoadThatWasReset) {
    DrillDeck deck;
    XmlDrillManager& loader = deck.trainer().xmlDrillManager;
    // Serves for both outcomes, so success and failure alike fail the test if they are reported
    // after the reset.
    const auto unexpected = [](const XmlDrillEvent&) { ADD_FAILURE(); };
    loader.loadDrill(deck.path(), unexpected, unexpected);
    loader.resetDrills();
    deck.wait(0.2);
    // The reset also dropped the drill that the deck had loaded at its start, and no late answer
    // has filled it again.
    EXPECT_EQ(deck.trainer().drillRunners.mainDrill.xmlMainDrill(), nullptr);
}

TEST(DrillFiles, TellAbsentFromEmptyAndNeverTakeTheFirstAttributeAsAParameter) {
    const XmlMainDrill drill(R"(<any><steps>
        <drill delay="5" step="2.9" forced-delay="TRUE" inop-ecam-switching="true">
          <key action="FMGC.lsk1L.3.x" scratchpad=""/> <key action="PLAY"/>
        </drill></steps><steps><drill step="1" delay=" 1.5 " flightdeck="Disable"/></steps></any>)");
    // Steps are gathered from both steps blocks. The check must be fatal, as the lines below index
    // into the list.
    ASSERT_EQ(drill.drillSteps.size(), 2U);
    const XmlDrillSteps& first = drill.drillSteps[0];
    // The delay of 5 is the element's first attribute and so counts as absent, which reads as NaN;
    // the step number 2.9 is cut to 2.
    EXPECT_TRUE(std::isnan(first.getDelay()));
    EXPECT_EQ(first.stepNumber(), 2);
    // Each flag has its own spelling: forced-delay takes effect as "true" and inop-ecam-switching
    // as "TRUE", so neither is set here.
    EXPECT_FALSE(first.getDelayForce() || first.getInopEcamSwitching());
    // The line is the third part of the action's dotted name. PLAY has no such part and yields
    // nullopt, just as a missing scratchpad does, while an empty one stays an empty text.
    EXPECT_EQ(first.getKeys()[0].getLine(), "3");
    EXPECT_EQ(first.getKeys()[0].getScratchPad(), "");
    EXPECT_EQ(first.getKeys()[1].getLine(), std::nullopt);
    EXPECT_EQ(first.getKeys()[1].getScratchPad(), std::nullopt);
    EXPECT_EQ(drill.drillSteps[1].getDelay(), 1.5);
    // "Disable" with a capital does not switch the flight deck off.
    EXPECT_TRUE(drill.drillSteps[1].getFlightDeckEnable());

    const XmlGraphicControl control(
        R"(<graphics><a><graphics step="x"/></a><graphics/></graphics>)");
    // Nested entries are found in document order, the root itself is not counted, and an entry
    // without a step still keeps its place.
    EXPECT_THAT(control.getGraphicStepIDs(), testing::ElementsAre("x", std::nullopt));
}

} // namespace
} // namespace a320
