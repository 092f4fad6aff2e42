#pragma once

#include "platform/address.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <map>

class QNetworkAccessManager;

namespace a320 {

struct HttpResponse {
    /// Empty on success. It never quotes a query, which may hold a key.
    QString error;
    /// 0 for a local file, and when no server answered.
    int status = 0;
    /// The address after redirects, or a local file's absolute path.
    QString finalAddress;
    /// By lower-case name.
    std::map<QString, QString> headers;
    QByteArray body;

    bool ok() const { return error.isEmpty(); }
    QString text() const { return QString::fromUtf8(body); }
    std::optional<QString> header(const QString& name) const;
};

struct HttpProgress {
    qint64 received = 0;
    std::optional<qint64> total;
};

struct HttpRequest {
    /// An http or https address; anything else names a local file, as in findLocalFile().
    QString address;
    /// Makes the request a form-encoded POST, even when it holds no field.
    std::optional<FormFields> form;
    /// Ends the request as soon as the headers are in.
    bool headersOnly = false;
    /// Takes the body piece by piece, which then is not kept in the response.
    std::function<void(const QByteArray& piece, HttpProgress)> onData;
    /// The longest silence before the request fails, in real time.
    double timeoutSeconds = 20;
};

class HttpTransfer;

/// Refers to a request. Dropping it leaves the request running.
class HttpHandle {
public:
    HttpHandle() = default;
    explicit HttpHandle(HttpTransfer& transfer);

    bool running() const;
    /// Ends the request; none of its callbacks is called after this.
    void cancel();

private:
    HttpTransfer* transfer() const;

    QPointer<QObject> transfer_;
};

/// Fetches web addresses and local files alike.
///
/// The answer always comes later, from the event loop, and exactly once, unless the request is
/// cancelled or its owner has gone. Redirects are followed, to http and https only.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    explicit HttpClient(QString dataDirectory);
    ~HttpClient();

    HttpHandle get(const QString& address, const QObject& owner, Callback done);
    HttpHandle post(const QString& address, FormFields form, const QObject& owner, Callback done);
    HttpHandle send(HttpRequest request, const QObject& owner, Callback done);

    /// The file that a request for this address would read.
    std::optional<QString> localFile(const QString& address) const;

private:
    QString dataDirectory_;
    std::unique_ptr<QNetworkAccessManager> network_;
    /// Parent of the running transfers, which must end before the network does.
    QObject transfers_;
};

} // namespace a320
