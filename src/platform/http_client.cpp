/*
 * Starts a transfer for each request, from the network for a web address and from a local file for
 * any other, and returns a handle to it. get() and post() only fill in a request for send().
 */
#include "platform/http_client.h"

#include "platform/http_transfer.h"

#include <QNetworkAccessManager>

namespace a320 {

std::optional<QString> HttpResponse::header(const QString& name) const {
    // Only the name asked for is lowered here, so the keys of `headers` must already be in lower
    // case.
    const auto found = headers.find(name.toLower());
    return found == headers.end() ? std::nullopt : std::optional(found->second);
}

HttpHandle::HttpHandle(HttpTransfer& transfer) : transfer_(&transfer) {}

HttpTransfer* HttpHandle::transfer() const {
    return static_cast<HttpTransfer*>(transfer_.data());
}

bool HttpHandle::running() const {
    return transfer_ && transfer()->running();
}

void HttpHandle::cancel() {
    // A handle without a transfer has nothing to close, so cancelling it does nothing.
    if (transfer_)
        transfer()->close();
}

HttpClient::HttpClient(QString dataDirectory) : dataDirectory_(std::move(dataDirectory)) {}

// Defined here, where the network manager is a complete type that can be deleted.
HttpClient::~HttpClient() = default;

HttpHandle HttpClient::get(const QString& address, const QObject& owner, Callback done) {
    return send({.address = address}, owner, std::move(done));
}

HttpHandle HttpClient::post(const QString& address, FormFields form, const QObject& owner,
                            Callback done) {
    return send({.address = address, .form = std::move(form)}, owner, std::move(done));
}

HttpHandle HttpClient::send(HttpRequest request, const QObject& owner, Callback done) {
    // Copied first, because the request is moved into the transfer before the address is tested.
    const QString address = request.address;
    auto* transfer = new HttpTransfer(std::move(request), owner, std::move(done), transfers_);
    if (isWebAddress(address)) {
        // Made at the first web address and then shared, so a client that only reads files never
        // has one.
        if (!network_)
            network_ = std::make_unique<QNetworkAccessManager>();
        transfer->fetch(*network_);
    } else {
        // When no file is found, read() is still called, with an empty optional.
        transfer->read(localFile(address));
    }
    return HttpHandle(*transfer);
}

std::optional<QString> HttpClient::localFile(const QString& address) const {
    return findLocalFile(address, dataDirectory_);
}

} // namespace a320
