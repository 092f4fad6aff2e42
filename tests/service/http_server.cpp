/*
 * Serves one request per connection over plain TCP or TLS, all within the event loop of the thread
 * that made the server. Arriving bytes stay in the socket until they form a whole request; then
 * the handler is called, its reply is written and the connection is closed. A reply may instead be
 * cut short or withheld, to show how a client bears it. The identity for https is made by an
 * outside tool and must be trusted by the process before its clients will accept it.
 */
#include "service/http_server.h"

#include "platform/log.h"

#include <QProcess>
#include <QSslConfiguration>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUrlQuery>

namespace a320 {
namespace {

/// Nothing while the request is still incomplete.
std::optional<ServerRequest> parseRequest(const QByteArray& bytes) {
    const qsizetype headEnd = bytes.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return std::nullopt;
    // Splitting at the line feed leaves a carriage return on each line, which the trimming of the
    // length below removes.
    const QList<QByteArray> lines = bytes.left(headEnd).split('\n');
    const QList<QByteArray> words = lines.front().split(' ');
    ServerRequest request{words.value(0), words.value(1), bytes.mid(headEnd + 4)};
    for (const QByteArray& line : lines) {
        // With a declared length of 10 and 4 bytes of body so far, the request is incomplete.
        // Without this header, whatever has arrived after the blank line is the body.
        if (line.toLower().startsWith("content-length:") &&
            request.body.size() < line.mid(line.indexOf(':') + 1).trimmed().toLongLong())
            return std::nullopt;
    }
    return request;
}

QByteArray serialise(const ServerReply& reply) {
    // The length is that of the whole body even when the reply is cut: of 100 bytes, 50 are sent
    // and 100 announced, which is how the client can tell that something is missing.
    QByteArray head =
        "HTTP/1.1 " + QByteArray::number(reply.status) +
        " Status\r\nConnection: close\r\nContent-Length: " + QByteArray::number(reply.body.size()) +
        "\r\n";
    for (const auto& [name, value] : reply.headers)
        head += name + ": " + value + "\r\n";
    const bool cut = reply.delivery == ServerReply::CutOff;
    return head + "\r\n" + (cut ? reply.body.left(reply.body.size() / 2) : reply.body);
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error("HttpServer: cannot read " + path);
    return file.readAll();
}

} // namespace

TlsIdentity TlsIdentity::forLoopback() {
    // The key and certificate exist on disk only until this function returns, when the folder is
    // removed; both are read into memory before that.
    const QTemporaryDir folder;
    QProcess openssl;
    // The key is written without a passphrase, so it can be read back without one. The address
    // stands in the alternative name because clients check an IP address there.
    openssl.start("openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt",
                              "ec_paramgen_curve:prime256v1", "-nodes", "-days", "2", "-subj",
                              "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout",
                              folder.filePath("key.pem"), "-out", folder.filePath("cert.pem")});
    if (!openssl.waitForFinished() || openssl.exitCode() != 0)
        throw Error("HttpServer: openssl cannot make a certificate: " + openssl.errorString());
    return {QSslCertificate(readAll(folder.filePath("cert.pem"))),
            QSslKey(readAll(folder.filePath("key.pem")), QSsl::Ec)};
}

// Changes the default for the whole process. Sockets that already exist keep their old
// configuration, so call this before the client makes its connections.
void TlsIdentity::trust() const {
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.addCaCertificate(certificate);
    QSslConfiguration::setDefaultConfiguration(configuration);
}

namespace {

/// A server that has made sure of its identity before it hands a connection on.
std::unique_ptr<QTcpServer> makeServer(const std::optional<TlsIdentity>& tls) {
    if (!tls)
        return std::make_unique<QTcpServer>();
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(tls->certificate);
    configuration.setPrivateKey(tls->key);
    // Clients are not asked for a certificate of their own.
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    auto server = std::make_unique<QSslServer>();
    server->setSslConfiguration(configuration);
    return server;
}

} // namespace

QString ServerRequest::path() const {
    // Splits before decoding, so an encoded question mark stays part of the path.
    return QUrl::fromPercentEncoding(target.split('?').front());
}

QString ServerRequest::field(const QString& name) const {
    // Joins query and body into one list of fields. The query comes first, so it wins when both
    // hold the name; a missing field gives an empty string.
    const QUrlQuery fields(QString(target).section('?', 1) + '&' + body);
    return fields.queryItemValue(name, QUrl::FullyDecoded);
}

ServerReply ServerReply::redirect(const QString& address) {
    return {.status = 302, .headers = {{"Location", address.toUtf8()}}};
}

HttpServer::HttpServer(Handler handler, quint16 port, const std::optional<TlsIdentity>& tls)
    : handler_(std::move(handler)), secure_(tls.has_value()), server_(makeServer(tls)) {
    if (!server_->listen(QHostAddress::LocalHost, port))
        throw Error("HttpServer: " + server_->errorString());
    const auto takeConnections = [this] {
        // One signal may stand for several waiting connections, so all are taken. The sockets
        // belong to the server and go with it, which keeps the captured `this` valid for them.
        while (QTcpSocket* socket = server_->nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { serve(*socket); });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    };
    // A secure connection is handed on only once its handshake is done.
    QObject::connect(server_.get(), &QTcpServer::pendingConnectionAvailable, takeConnections);
}

// Defined here because the header only declares QTcpServer, and deleting one needs the full type.
HttpServer::~HttpServer() = default;

QString HttpServer::address() const {
    // Asks the server for its port, since the one passed in may have been 0.
    return QString(secure_ ? "https://127.0.0.1:%1/" : "http://127.0.0.1:%1/")
        .arg(server_->serverPort());
}

void HttpServer::serve(QTcpSocket& socket) {
    if (!reachable_)
        return socket.disconnectFromHost();
    // This runs each time bytes arrive, perhaps several times per request. Peeking leaves them in
    // place, so the next call sees the request from its start.
    const std::optional<ServerRequest> request = parseRequest(socket.peek(socket.bytesAvailable()));
    if (!request)
        return;
    // Takes the request out of the socket, so that bytes arriving later do not have it answered
    // again.
    socket.readAll();
    const ServerReply reply = handler_(*request);
    if (reply.delivery == ServerReply::Never)
        return;
    socket.write(serialise(reply));
    // Closes only after the written bytes have been sent.
    socket.disconnectFromHost();
}

} // namespace a320
