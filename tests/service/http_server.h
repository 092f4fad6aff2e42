#pragma once

#include <QByteArray>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QTcpServer;
class QTcpSocket;

namespace a320 {

struct ServerRequest {
    QByteArray method;
    /// Path and query, as they stood on the wire.
    QByteArray target;
    QByteArray body;

    QString path() const;
    /// A decoded field of the query or of the form in the body.
    QString field(const QString& name) const;
};

struct ServerReply {
    enum Delivery {
        Whole,
        /// The connection breaks in the middle of the body.
        CutOff,
        /// The connection stays open and nothing is sent.
        Never
    };

    int status = 200;
    QByteArray body;
    std::map<QByteArray, QByteArray> headers;
    Delivery delivery = Whole;

    static ServerReply redirect(const QString& address);
};

/// What a server shows to be trusted over https.
struct TlsIdentity {
    QSslCertificate certificate;
    QSslKey key;

    /// A certificate of its own for 127.0.0.1, made with the openssl tool. Raises an Error when it
    /// cannot be made.
    static TlsIdentity forLoopback();
    /// Makes this process's clients trust the certificate.
    void trust() const;
};

/// Just enough of an HTTP server, on loopback and in the caller's event loop.
class HttpServer {
public:
    using Handler = std::function<ServerReply(const ServerRequest&)>;

    /// Listens at once; port 0 takes any free one. Raises an Error when the port is taken. With an
    /// identity it speaks https.
    explicit HttpServer(Handler handler, quint16 port = 0,
                        const std::optional<TlsIdentity>& tls = std::nullopt);
    ~HttpServer();

    /// Ends in "/".
    QString address() const;
    /// While it is unreachable, every connection is dropped without an answer.
    void setReachable(bool reachable) { reachable_ = reachable; }

private:
    void serve(QTcpSocket& socket);

    Handler handler_;
    bool reachable_ = true;
    bool secure_ = false;
    std::unique_ptr<QTcpServer> server_;
};

} // namespace a320
