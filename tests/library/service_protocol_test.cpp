/*
 * Checks the texts exchanged with the service without any network: the requests as encoded
 * strings, the drill list as it is parsed, and drill ids in both directions. Requests are compared
 * whole, so the order of their fields counts too.
 */
#include "library/service/drill_list.h"
#include "library/service/service_protocol.h"
#include "support/printers.h"

#include <QUrl>
#include <gtest/gtest.h>

namespace a320 {
namespace {

/// The address as it goes out, then the body of a POST.
QString wire(const HttpRequest& request) {
    // A form without fields still adds " POST ", which tells it from a request that has no form.
    return QUrl(request.address).toEncoded() +
           (request.form ? " POST " + encodeFields(*request.form) : QString());
}

TEST(ServiceProtocol, FormsEachRequestAsTheServiceExpectsIt) {
    const Platform platform({.endpoint = "https://host/app/", .apiKey = "KEY"}, {});
    const ServiceProtocol protocol(platform, AircraftVariant::EISI);
    const QString api = "https://host/app/appapi/api.php";

    // The user field joins address, password and system version with bars, and a bar within the
    // password is not set apart: "a@b", "p|w" gives a%40b%7Cp%7Cw%7C and the version.
    EXPECT_EQ(wire(protocol.drillList({"a@b", "p|w"})),
              api + " POST apikey=KEY&aircraft=A320%20EISI%20IAE&request=getDrillList" +
                  "&user=a%40b%7Cp%7Cw%7C" + QSysInfo::productVersion() + "&appid=app1");
    // The phase's own &, = and # are escaped, or they would split the query. A missing id goes out
    // as NaN.
    EXPECT_EQ(wire({protocol.drillDetails({.id = std::nullopt, .f_phase = "T/O &id=1#"})}),
              api + "?apikey=KEY&request=getDrillDetails&phase=T%2FO%20%26id%3D1%23&id=NaN&v=6.1");
    // The date comes already encoded: its %20 must not become %2520.
    EXPECT_EQ(wire(protocol.updatedDrills("03-05-2031%2007:09")),
              api + "?apikey=KEY&request=getUpdatedXMLFiles&lastupdated=03-05-2031%2007:09" +
                  "&aircraft=A320%20EISI%20IAE&v=6.1 POST ");

    // Spaces turn into hyphens and the plus is dropped, which leaves two hyphens: "Def + Ghi" ends
    // as def--ghi.
    const HttpRequest login = protocol.autoLogin({"a@b", "pw"}, protocol.pageName("Abc Def + Ghi"));
    EXPECT_EQ(login.address, "https://host/app/autologinapi/auto-login-api.php");
    EXPECT_EQ(
        login.form,
        (FormFields{{"login_email", "a@b"},
                    {"login_password", "pw"},
                    {"login_url", "https://host/app/drill/abc-def--ghi_doreve-a320_eisi-iae/"}}));
}

TEST(DrillList, IsPercentDecodedWithItsPlusSignsKept) {
    // Even the first "<" is encoded, so decoding has to precede the XML parser. A drill with an
    // unreadable id keeps its place, hence index 1 for the second.
    const DrillList list = DrillList::parse(
        "%3Cr><user_data><user_name>Ren%C3%A9</user_name><status>available</status></user_data>"
        "<drill_list><drill id='x'/><drill id='7' name=' G+Y %2B B '/></drill_list></r>");
    EXPECT_TRUE(list.accepted());
    EXPECT_EQ(list.userName, "René");
    ASSERT_EQ(list.drills.size(), 2U);
    EXPECT_FALSE(list.drills[0].id);
    EXPECT_EQ(list.drills[1].index, 1);
    EXPECT_EQ(list.drills[1].name, "G+Y + B");
}

TEST(DrillId, IsReadWholeOrNotAtAll) {
    // The 64-bit limits are read exactly and one more is refused, which a detour through double
    // would blur. Empty text is 0, not a missing id.
    const std::pair<QString, DrillId> cases[] = {
        {"3000000000", 3'000'000'000},
        {"9223372036854775807", std::numeric_limits<qint64>::max()},
        {"-9223372036854775808", std::numeric_limits<qint64>::min()},
        {" 42 ", 42},
        {"7.0", 7},
        {"", 0},
        {"9223372036854775808", std::nullopt},
        {"1e30", std::nullopt},
        {"7.5", std::nullopt},
        {"x", std::nullopt},
        {"NaN", std::nullopt},
    };
    for (const auto& [text, id] : cases) {
        EXPECT_EQ(readDrillId(text), id) << text.toStdString();
        if (id) {
            EXPECT_EQ(readDrillId(writeDrillId(id)), id);
        }
    }
    EXPECT_EQ(writeDrillId(std::nullopt), "NaN");
}

} // namespace
} // namespace a320
