#pragma once

#include "library/service/drill_record.h"

#include <QByteArrayList>
#include <QXmlStreamReader>
#include <memory>
#include <vector>

namespace a320 {

/// The service's answer to a login: the account and the drills it may use.
struct DrillList {
    static constexpr char acceptedStatus[] = "available";

    QString userName;
    QString status;
    std::vector<DrillRecord> drills;

    bool accepted() const { return status == acceptedStatus; }

    /// Reads the reply whole. A reply that cannot be percent-decoded reads as a rejection. One that
    /// can, but is not XML, raises an Error.
    static DrillList parse(const QString& reply);
};

/// Reads a drill-list reply a slice of drills at a time, so that a long catalogue keeps no frame
/// waiting. It reads the root's first `user_data` and the `drill` children of each `drill_list`
/// child of the root, as they come in the text.
class DrillListReader {
public:
    /// The reply as it came, UTF-8 text.
    explicit DrillListReader(QByteArray reply);
    /// The reply in the pieces it came in, read as if joined.
    explicit DrillListReader(QByteArrayList pieces);
    ~DrillListReader();
    Q_DISABLE_COPY_MOVE(DrillListReader)

    /// Reads on until `drills` more drills are in the list or the reply ends, and tells whether it
    /// has ended. Raises an Error where the reply is not XML; the reader is spent then.
    bool read(std::size_t drills);
    bool ended() const { return ended_; }

    /// What has been read so far; the drills are in reply order.
    const DrillList& list() const { return list_; }
    DrillList take() { return std::move(list_); }

private:
    class Feed;

    /// Reads one element's start, end or text; false when the text read so far is used up.
    bool readToken();
    void startElement();
    void endElement();

    DrillList list_;
    std::unique_ptr<Feed> feed_;
    QXmlStreamReader reader_;
    /// The names of the elements open at this point of the text.
    std::vector<QString> open_;
    bool userDataRead_ = false;
    bool nameRead_ = false;
    bool statusRead_ = false;
    /// The field of `user_data` being read, and its text so far.
    QString* field_ = nullptr;
    bool ended_ = false;
};

} // namespace a320
