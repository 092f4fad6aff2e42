#pragma once

#include "platform/http_client.h"
#include "platform/pending_work.h"

#include <QFile>

class QNetworkReply;

namespace a320 {

/// One request of the HttpClient. It deletes itself once it has ended.
class HttpTransfer : public QObject {
public:
    HttpTransfer(HttpRequest request, const QObject& owner, HttpClient::Callback done,
                 QObject& parent);
    ~HttpTransfer() override;

    void fetch(QNetworkAccessManager& network);
    void read(const std::optional<QString>& file);

    bool running() const { return work_.has_value(); }
    /// Ends the transfer without an answer.
    void close();

private:
    void onHeaders();
    void onReplyData();
    void onReplyFinished();
    void readPiece();
    void take(const QByteArray& piece);
    void fail(const QString& reason);
    void finish();
    void dropReply();

    HttpRequest request_;
    HttpClient::Callback done_;
    HttpResponse response_;
    HttpProgress progress_;
    std::optional<PendingWork> work_{std::in_place};
    QNetworkReply* reply_ = nullptr;
    QFile file_;
};

} // namespace a320
