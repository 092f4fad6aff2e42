/*
 * Builds the addresses and form fields of the service's requests from the platform's settings and
 * the aircraft variant. The API calls share one script under the endpoint and are told apart by
 * their `request` field, while the drill pages and the automatic login use a site root that can be
 * configured separately. Paths are appended to the endpoint as it stands, so it has to end with a
 * slash.
 */
#include "library/service/service_protocol.h"

#include <QUrl>

namespace a320 {
namespace {

constexpr auto clientVersion = "6.1";

struct Product {
    AircraftVariant variant;
    const char* aircraft;
    const char* appId;
    const char* pageSuffix;
};

constexpr Product products[] = {
    {AircraftVariant::EISI, "A320 EISI IAE", "app1", "_doreve-a320_eisi-iae/"},
    {AircraftVariant::EISII, "A320 EISII CFM", "app2", "_doreve-a320_eisii-cfm/"},
    {AircraftVariant::ENH, "A320 ENH CFM", "app3", "_doreve-a320_enh-cfm/"},
};

const Product& productOf(AircraftVariant variant) {
    // A new variant needs its row in the table, because the search result is dereferenced
    // directly.
    return *std::ranges::find(products, variant, &Product::variant);
}

} // namespace

ServiceProtocol::ServiceProtocol(const Platform& platform, AircraftVariant variant)
    : platform_(platform), variant_(variant) {}

QString ServiceProtocol::aircraft() const {
    return productOf(variant_).aircraft;
}

QString ServiceProtocol::api() const {
    return root() + "appapi/api.php";
}

HttpRequest ServiceProtocol::drillList(const Credentials& account) const {
    // Keeps what follows the last blank, so "Name 14" gives "14"; a text without a blank stays
    // whole.
    const QString osVersion = platform_.runtime.operatingSystem().section(' ', -1);
    return {api(), FormFields{{"apikey", platform_.settings.apiKey},
                              {"aircraft", aircraft()},
                              {"request", "getDrillList"},
                              {"user", account.email + '|' + account.password + '|' + osVersion},
                              {"appid", productOf(variant_).appId}}};
}

QString ServiceProtocol::drillDetails(const ListedDrill& drill) const {
    return api() + '?' +
           encodeFields({{"apikey", platform_.settings.apiKey},
                         {"request", "getDrillDetails"},
                         {"phase", drill.f_phase},
                         {"id", writeDrillId(drill.id)},
                         {"v", clientVersion}});
}

QString ServiceProtocol::component(const QString& filename) const {
    return root() + "xmlv2/" + filename;
}

HttpRequest ServiceProtocol::updatedDrills(const QString& stamp) const {
    // The blank in a stamp is escaped already, and must not be so twice.
    const QString since = QUrl::toPercentEncoding(QString(stamp).replace("%20", " "), ":");
    // The stamp goes in already encoded, between two groups that encodeFields handles. Its colons
    // stay plain: "a%20b:c" is first turned into "a b:c" and then back into "a%20b:c".
    const QStringList query{
        encodeFields({{"apikey", platform_.settings.apiKey}, {"request", "getUpdatedXMLFiles"}}),
        "lastupdated=" + since, encodeFields({{"aircraft", aircraft()}, {"v", clientVersion}})};
    return {api() + '?' + query.join('&'), FormFields{}};
}

QString ServiceProtocol::lostPasswordPage() const {
    return root() + "profile/lost-password/";
}

QString ServiceProtocol::webSiteRoot() const {
    const QString& configured = platform_.settings.webSiteRoot;
    const QString site = configured.isEmpty() ? root() : configured;
    // One closing slash is cut because the callers begin their paths with one; this holds for the
    // endpoint too, when it stands in for an empty setting.
    return site.endsWith('/') ? site.chopped(1) : site;
}

QString ServiceProtocol::drillPage(const QString& pageName) const {
    // The suffix brings its own underscore and closing slash: "Engine-Fire" for ENH ends in
    // "/drill/engine-fire_doreve-a320_enh-cfm/".
    return webSiteRoot() + "/drill/" + pageName.toLower() + productOf(variant_).pageSuffix;
}

HttpRequest ServiceProtocol::autoLogin(const Credentials& account, const QString& pageName) const {
    return {webSiteRoot() + "/autologinapi/auto-login-api.php",
            FormFields{{"login_email", account.email},
                       {"login_password", account.password},
                       {"login_url", drillPage(pageName)}}};
}

QString ServiceProtocol::pageName(const QString& drillName) {
    // Hyphens around a removed plus both stay, so "A + B" becomes "A--B". Lower case is left to
    // drillPage().
    return QString(drillName).replace(' ', '-').remove('+');
}

} // namespace a320
