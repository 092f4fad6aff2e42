/*
 * Plays the web service from memory for the tests. The server hands each request to a handler,
 * which has it recorded, answered from the overrides or by its path, and then passed through
 * `alter`. The API answers are built from the public members at the time of the request, so a
 * test's change shows in the next answer. Adding a folder or a drill fills both the list of drills
 * and the files that the list leads to: a client asks for the list, then for a drill's details,
 * and is redirected to its main file.
 */
#include "service/drill_service.h"

#include "platform/xml.h"

#include <QDir>
#include <QUrl>

namespace a320 {
namespace {

const ServerReply notFound{.status = 404};

// Searches the raw bytes, so text that the client percent-encodes must be given in its encoded
// form, and case matters.
bool holds(const ServerRequest& request, const QByteArray& text) {
    return request.target.contains(text) || request.body.contains(text);
}

// The leading space lets calls be chained right after a tag's name. Escaping keeps a quote or an
// ampersand in a drill's name from breaking the XML.
QString attribute(const QString& name, const QString& value) {
    return ' ' + name + "=\"" + value.toHtmlEscaped() + '"';
}

/// Drill names start with their system, as the ECAM's titles do.
QString systemOf(const QString& drillName) {
    // "Hydraulic failure" gives "HYDRAULIC"; a name of one word gives the whole word.
    return drillName.section(' ', 0, 0).toUpper();
}

} // namespace

// The handler keeps `this`, so the service must stay where it was built. The server is the last
// member: it is built after everything the handler reads, and destroyed before it.
DrillService::DrillService(quint16 port, const std::optional<TlsIdentity>& tls)
    : server_(
          [this](const ServerRequest& request) {
              ServerReply reply = answer(request);
              if (alter && request.path() != "/")
                  alter(request, reply);
              return reply;
          },
          port, tls) {}

void DrillService::addFolder(const QString& folder) {
    for (const QFileInfo& entry : QDir(folder).entryInfoList({"*.xml"}, QDir::Files)) {
        QFile file(entry.filePath());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // Files are keyed by bare name, so a file of the same name from a later folder replaces
        // the earlier one.
        files[entry.fileName()] = file.readAll();
    }
    // A drill's phase file may sort after it, so the drills are listed once all files are read.
    for (const QFileInfo& entry : QDir(folder).entryInfoList({"*.xml"}, QDir::Files)) {
        const XmlElement root = XmlElement::parse(files[entry.fileName()]);
        // Only a main drill file has this child; phases and components are served but not listed.
        if (!root.child("files"))
            continue;
        const QString name = root.findAttribute("name").value_or(entry.baseName());
        drills.push_back({.id = QString::number(drills.size() + 1),
                          .name = name,
                          .system = systemOf(name),
                          .phase = phaseOf(root),
                          .refID = name.contains("fire", Qt::CaseInsensitive) ? "1" : "2",
                          .mainFile = entry.fileName()});
    }
}

QString DrillService::phaseOf(const XmlElement& mainFile) const {
    // The phase that the drill starts in names the flight's phase, as the service's authors do.
    const auto phaseFile =
        mainFile.child("files").child("default_flight_phase").findAttribute("filename");
    // Looks the phase file up among the files already read. If it is not there, or has no name of
    // its own, the phase falls back to "Flight".
    const auto file = files.find(phaseFile.value_or(QString()));
    const std::optional<QString> phase =
        file == files.end() ? std::nullopt : XmlElement::parse(file->second).findAttribute("name");
    return phase.value_or("Flight");
}

// The caller's `mainFile` is overwritten: with two drills listed, the new one gets "drill3.xml".
// An id is made up only if none is given, and a component already in `files` is replaced by an
// empty one.
void DrillService::addDrill(Drill drill, const QStringList& components) {
    if (drill.id.isEmpty())
        drill.id = QString::number(drills.size() + 1);
    drill.mainFile = QString("drill%1.xml").arg(drills.size() + 1);
    QString roles;
    for (const QString& component : components) {
        roles += "<role" + attribute("filename", component) + "/>";
        files[component] = "<component/>";
    }
    files[drill.mainFile] = ("<drill><files>" + roles + "</files></drill>").toUtf8();
    drills.push_back(drill);
}

// Returns copies in order of arrival, which stay valid when `requests` is cleared.
std::vector<ServerRequest> DrillService::requestsWith(const QByteArray& text) const {
    std::vector<ServerRequest> found;
    std::ranges::copy_if(requests, std::back_inserter(found),
                         [&](const ServerRequest& request) { return holds(request, text); });
    return found;
}

ServerReply DrillService::answer(const ServerRequest& request) {
    const QString path = request.path();
    if (path == "/")
        return {.body = "Stand-in drill service\n"};
    // Recording comes before the overrides, so overridden requests are found in `requests` too. As
    // `onRequest` also runs first, an override that it sets already applies to this request.
    requests.push_back(request);
    if (onRequest)
        onRequest();
    // The map is walked in the order of its keys, not of insertion. If two keys match, the one
    // that sorts first wins.
    for (const auto& [text, reply] : overrides) {
        if (holds(request, text))
            return reply;
    }
    if (path == "/appapi/api.php")
        return answerApi(request);
    if (path == "/autologinapi/auto-login-api.php")
        return {.body = QUrl::toPercentEncoding(request.field("login_url"))};
    if (path.startsWith("/drill/") || path == "/profile/lost-password/")
        return {.body = "The web site would show " + path.toUtf8() + " here.\n"};
    // Drops the first folder of the path: "/xmlv2/a/b.xml" is looked up as "a/b.xml".
    const auto file = files.find(path.section('/', 2));
    return path.startsWith("/xmlv2/") && file != files.end() ? ServerReply{.body = file->second}
                                                             : notFound;
}

ServerReply DrillService::answerApi(const ServerRequest& request) const {
    if (request.field("apikey") != apiKey)
        return {.status = 403};
    const QString asked = request.field("request");
    if (asked == "getDrillList")
        return {.body = drillList(request.field("user"))};
    if (asked == "getUpdatedXMLFiles")
        return {.body = updateList(request.field("lastupdated"))};
    // Details need both the id and the phase to match; the right id with another phase ends in a
    // 404, as does an unknown request name.
    for (const Drill& drill : drills) {
        if (asked == "getDrillDetails" && drill.id == request.field("id") &&
            drill.phase == request.field("phase"))
            return ServerReply::redirect("/xmlv2/" + QUrl::toPercentEncoding(drill.mainFile));
    }
    return notFound;
}

QByteArray DrillService::drillList(const QString& user) const {
    // The field must start with the email and the password, each followed by a bar. The second bar
    // makes a longer password that merely begins with the right one fail. The refusal is still
    // sent with status 200.
    if (!user.startsWith(email + '|' + password + '|'))
        return QUrl::toPercentEncoding(
            "<api><user_data><status>invalid</status></user_data></api>");
    QString xml = "<api><user_data><user_name>" + userName.toHtmlEscaped() +
                  "</user_name><status>available</status></user_data><drill_list>";
    for (const Drill& drill : drills) {
        xml += "<drill" + attribute("id", drill.id) + attribute("refID", drill.refID) +
               attribute("name", drill.name) + attribute("system", drill.system) +
               attribute("f_phase", drill.phase) + "/>";
    }
    return QUrl::toPercentEncoding(xml + "</drill_list></api>");
}

QByteArray DrillService::updateList(const QString& since) const {
    QStringList names = changed;
    const QDateTime read = QDateTime::fromString(since, "MM-dd-yyyy HH:mm");
    // The text carries no time zone and is first read as local time. Taking the same date and
    // clock time as UTC makes the answer independent of the machine's zone.
    const QDateTime from(read.date(), read.time(), Qt::UTC);
    for (const auto& [name, when] : changes) {
        // A time that cannot be read asks for all changes. Otherwise the limit is inclusive: asked
        // from 10:00, a change at 10:00 is listed and one at 09:59 is not.
        if (!from.isValid() || when >= from)
            names << name;
    }
    QString xml = "<api><xml_download_list>";
    for (const QString& name : names)
        xml += "<drill" + attribute("name", name) + "/>";
    return (xml + "</xml_download_list></api>").toUtf8();
}

} // namespace a320
