#include "service/http_server.h"

#include "platform/log.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QUrlQuery>

namespace a320 {
namespace {

/// Nothing while the request is still incomplete.
std::optional<ServerRequest> parseRequest(const QByteArray& bytes) {
    const qsizetype headEnd = bytes.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return std::nullopt;
    const QList<QByteArray> lines = bytes.left(headEnd).split('\n');
    const QList<QByteArray> words = lines.front().split(' ');
    ServerRequest request{words.value(0), words.value(1), bytes.mid(headEnd + 4)};
    for (const QByteArray& line : lines) {
        if (line.toLower().startsWith("content-length:") &&
            request.body.size() < line.mid(line.indexOf(':') + 1).trimmed().toLongLong())
            return std::nullopt;
    }
    return request;
}

QByteArray serialise(const ServerReply& reply) {
    QByteArray head =
        "HTTP/1.1 " + QByteArray::number(reply.status) +
        " Status\r\nConnection: close\r\nContent-Length: " + QByteArray::number(reply.body.size()) +
        "\r\n";
    for (const auto& [name, value] : reply.headers)
        head += name + ": " + value + "\r\n";
    const bool cut = reply.delivery == ServerReply::CutOff;
    return head + "\r\n" + (cut ? reply.body.left(reply.body.size() / 2) : reply.body);
}

} // namespace

QString ServerRequest::path() const {
    return QUrl::fromPercentEncoding(target.split('?').front());
}

QString ServerRequest::field(const QString& name) const {
    const QUrlQuery fields(QString(target).section('?', 1) + '&' + body);
    return fields.queryItemValue(name, QUrl::FullyDecoded);
}

ServerReply ServerReply::redirect(const QString& address) {
    return {.status = 302, .headers = {{"Location", address.toUtf8()}}};
}

HttpServer::HttpServer(Handler handler, quint16 port)
    : handler_(std::move(handler)), server_(std::make_unique<QTcpServer>()) {
    if (!server_->listen(QHostAddress::LocalHost, port))
        throw Error("HttpServer: " + server_->errorString());
    QObject::connect(server_.get(), &QTcpServer::newConnection, [this] {
        while (QTcpSocket* socket = server_->nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { serve(*socket); });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

HttpServer::~HttpServer() = default;

QString HttpServer::address() const {
    return QString("http://127.0.0.1:%1/").arg(server_->serverPort());
}

void HttpServer::serve(QTcpSocket& socket) {
    if (!reachable_)
        return socket.disconnectFromHost();
    const std::optional<ServerRequest> request = parseRequest(socket.peek(socket.bytesAvailable()));
    if (!request)
        return;
    socket.readAll();
    const ServerReply reply = handler_(*request);
    if (reply.delivery == ServerReply::Never)
        return;
    socket.write(serialise(reply));
    socket.disconnectFromHost();
}

} // namespace a320
