/*
 * Runs a trainee's whole path against a service that speaks https: login, a drill, its info page
 * in the browser, the download of everything, then a restart without network. The fixture replaces
 * the endpoint in its set-up, before a test logs in, so each later step goes to `secure`.
 */
#include "library/service/service_protocol.h"
#include "support/drill_deck.h"
#include "support/mobile_device.h"

namespace a320 {
namespace {

using testing::ElementsAre;

/// The same road over https, which the drill loader and the downloads must both take.
class SecureService : public MobileDevice {
protected:
    void SetUp() override {
        MobileDevice::SetUp();
        // The certificate must be trusted before the first connection. The account is copied from
        // `service`, so the same login is accepted by `secure`.
        identity.trust();
        secure.email = service.email;
        secure.password = service.password;
        secure.addFolder(options.runtime.dataDirectory + "/XML");
        options.settings.endpoint = secure.endpoint();
    }

    void pick(const QString& drillName) {
        deck->click("root/text=" + drillName);
        awaitDrill(*deck);
    }

    const TlsIdentity identity = TlsIdentity::forLoopback();
    // Members are built in the order declared, so `identity` has to stand above the service that
    // takes it.
    DrillService secure{0, identity};
};

TEST_F(SecureService, ServesTheWholeRoad) {
    ASSERT_TRUE(secure.endpoint().startsWith("https://"));
    logIn();
    EXPECT_EQ(text("connStatustxt"), "ON LINE");
    const QString drill = secure.drills.front().name;
    pick(drill);
    EXPECT_TRUE(shown("flightDeskPanel"));
    deck->click("desk/btnInfo");
    deck->wait(0.2);
    EXPECT_THAT(deck->browser(), ElementsAre(secure.endpoint() + "drill/" +
                                             ServiceProtocol::pageName(drill).toLower() +
                                             "_doreve-a320_eisii-cfm/"));
    deck->click("desk/btnClose");

    downloadAll();
    EXPECT_EQ(rows().size(), secure.drills.size());
    EXPECT_TRUE(rows().front().endsWith('*'));
    // With the service gone before the restart, the drill can open only from its stored copy.
    secure.setReachable(false);
    start();
    EXPECT_EQ(text("connStatustxt"), "OFF LINE");
    pick(drill);
    EXPECT_TRUE(shown("flightDeskPanel"));
}

} // namespace
} // namespace a320
