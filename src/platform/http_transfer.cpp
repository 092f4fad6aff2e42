/*
 * Runs one request from start to its single answer, over the network or from a local file. fetch()
 * is driven by the signals of a reply, read() by queued calls of readPiece(); both pass their data
 * through take() and end in fail() or finish(). work_ is held while the transfer runs, and
 * close(), which releases it, is the one way to end. What may still arrive after that is cut off
 * by disconnecting the reply or by testing running().
 */
#include "platform/http_transfer.h"

#include "platform/log.h"

#include <QMetaEnum>
#include <QNetworkReply>

namespace a320 {
namespace {

constexpr qint64 pieceSize = 256 * 1024;
/// An endless answer must not fill the memory. Streamed bodies have no limit.
constexpr qint64 largestBody = 64 * 1024 * 1024;
constexpr int mostRedirects = 10;

bool isSuccess(int status) {
    return status / 100 == 2;
}

} // namespace

HttpTransfer::HttpTransfer(HttpRequest request, const QObject& owner, HttpClient::Callback done,
                           QObject& parent)
    : QObject(&parent), request_(std::move(request)), done_(std::move(done)) {
    // When the owner goes first, the transfer closes without calling done_, whose captures may
    // have gone with it.
    connect(&owner, &QObject::destroyed, this, &HttpTransfer::close);
}

HttpTransfer::~HttpTransfer() {
    dropReply();
}

void HttpTransfer::fetch(QNetworkAccessManager& network) {
    QNetworkRequest request{QUrl(request_.address)};
    request.setTransferTimeout(qRound(request_.timeoutSeconds * 1000));
    // This policy admits http and https only, and no step down from https.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(mostRedirects);
    if (request_.form) {
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        reply_ = network.post(request, encodeFields(*request_.form).toUtf8());
    } else {
        reply_ = network.get(request);
    }
    connect(reply_, &QNetworkReply::metaDataChanged, this, &HttpTransfer::onHeaders);
    connect(reply_, &QNetworkReply::readyRead, this, &HttpTransfer::onReplyData);
    connect(reply_, &QNetworkReply::finished, this, &HttpTransfer::onReplyFinished);
}

// With a status outside 200 to 299 only the status is kept; onReplyFinished() then makes the error
// from it.
void HttpTransfer::onHeaders() {
    response_.status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (!isSuccess(response_.status))
        return;
    response_.finalAddress = reply_->url().toString(QUrl::FullyEncoded);
    for (const auto& [name, value] : reply_->rawHeaderPairs())
        response_.headers[QString::fromLatin1(name).toLower()] = QString::fromLatin1(value);
    if (const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
        length.isValid())
        progress_.total = length.toLongLong();
    if (request_.headersOnly)
        finish();
}

// The body of a failed status is still read, so that it does not pile up in the reply, but it is
// dropped.
void HttpTransfer::onReplyData() {
    const QByteArray piece = reply_->readAll();
    if (isSuccess(response_.status))
        take(piece);
}

void HttpTransfer::onReplyFinished() {
    const QNetworkReply::NetworkError error = reply_->error();
    // The status is tested first because Qt also reports an error for a status such as 404, and
    // the number says more.
    if (response_.status != 0 && !isSuccess(response_.status))
        fail(QString("HTTP status %1").arg(response_.status));
    else if (error == QNetworkReply::OperationCanceledError)
        fail("timed out");
    else if (error != QNetworkReply::NoError || response_.status == 0)
        fail(QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error));
    else
        finish();
}

void HttpTransfer::read(const std::optional<QString>& file) {
    if (file) {
        response_.finalAddress = *file;
        file_.setFileName(*file);
        if (file_.open(QIODevice::ReadOnly))
            progress_.total = file_.size();
    }
    // Even a missing file is reported from the event loop, so the caller has its handle before the
    // answer comes.
    QMetaObject::invokeMethod(this, &HttpTransfer::readPiece, Qt::QueuedConnection);
}

void HttpTransfer::readPiece() {
    if (!running())
        return;
    if (!file_.isOpen())
        return fail(file_.fileName().isEmpty() ? "no such file" : file_.errorString());
    // With headersOnly the empty piece leads straight to finish(), after the file has proved that
    // it opens.
    const QByteArray piece = request_.headersOnly ? QByteArray() : file_.read(pieceSize);
    // A failed read also gives an empty piece, so the error is tested before the end of the file.
    if (file_.error() != QFile::NoError)
        return fail(file_.errorString());
    if (piece.isEmpty())
        return finish();
    // Queued before the piece is handed on: if take() ends the transfer, the queued call finds it
    // no longer running and returns.
    QMetaObject::invokeMethod(this, &HttpTransfer::readPiece, Qt::QueuedConnection);
    take(piece);
}

void HttpTransfer::take(const QByteArray& piece) {
    progress_.received += piece.size();
    if (request_.onData)
        runHandler([&] { request_.onData(piece, progress_); });
    else if (progress_.received > largestBody)
        fail("the answer is too large");
    else
        response_.body += piece;
}

void HttpTransfer::fail(const QString& reason) {
    response_.error =
        QString("cannot load %1: %2").arg(request_.address.section('?', 0, 0), reason);
    response_.body.clear();
    finish();
}

// The callback and the response move to locals, and the transfer closes before the handler runs,
// so running() is already false inside it.
void HttpTransfer::finish() {
    const HttpClient::Callback done = std::move(done_);
    const HttpResponse response = std::move(response_);
    close();
    if (done)
        runHandler([&] { done(response); });
}

void HttpTransfer::close() {
    if (!running())
        return;
    work_.reset();
    dropReply();
    file_.close();
    // Deferred, since the call may come from within a handler or a slot of this very object.
    deleteLater();
}

void HttpTransfer::dropReply() {
    QNetworkReply* reply = std::exchange(reply_, nullptr);
    if (!reply)
        return;
    reply->disconnect(this);
    // Deleting a reply aborts it. That has to wait, as we may be inside one of its signals.
    reply->deleteLater();
}

} // namespace a320
