#pragma once

#include "platform/xml.h"
#include "service/http_server.h"

#include <QDateTime>
#include <QStringList>
#include <optional>

namespace a320 {

/// A stand-in for the web service, on loopback. Its members may be changed at any time.
class DrillService {
public:
    struct Drill {
        QString id;
        QString name;
        QString system;
        QString phase;
        QString refID;
        /// Its name in `files`.
        QString mainFile;
    };

    explicit DrillService(quint16 port = 0, const std::optional<TlsIdentity>& tls = std::nullopt);

    QString endpoint() const { return server_.address(); }
    void setReachable(bool reachable) { server_.setReachable(reachable); }

    /// Serves every XML file of a folder, and lists those that are main drill files.
    void addFolder(const QString& folder);
    /// Lists a drill with a small main file that names these components, and makes the files.
    void addDrill(Drill drill, const QStringList& components = {});

    /// The requests so far whose target or body holds that text.
    std::vector<ServerRequest> requestsWith(const QByteArray& text) const;

    QString apiKey = "STANDINSERVICEKEY000";
    QString email = "pilot@example.org";
    QString password = "airborne";
    QString userName = "Alex Morgan";
    std::vector<Drill> drills;
    /// The folder "xmlv2/".
    std::map<QString, QByteArray> files;
    /// The names that the update query answers with.
    QStringList changed;
    /// Names with the time of their change: the update query adds those changed at or after the
    /// time it asks from.
    std::vector<std::pair<QString, QDateTime>> changes;
    /// A request whose target or body holds a key of this gets that reply in place of its own.
    std::map<QByteArray, ServerReply> overrides;
    /// Called for each entry of `requests`, before it is answered.
    std::function<void()> onRequest;
    /// May change each answer, overrides included, before it is sent.
    std::function<void(const ServerRequest&, ServerReply&)> alter;
    /// Probes of the root are left out.
    std::vector<ServerRequest> requests;

private:
    ServerReply answer(const ServerRequest& request);
    ServerReply answerApi(const ServerRequest& request) const;
    QByteArray drillList(const QString& user) const;
    /// The name of the phase that a main file's drill starts in.
    QString phaseOf(const XmlElement& mainFile) const;
    QByteArray updateList(const QString& since) const;

    HttpServer server_;
};

} // namespace a320
