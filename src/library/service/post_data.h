#pragma once

#include "library/library.h"

#include <QSet>

namespace a320 {

/// One query for the drills that have changed since the stored update stamp. Without a stamp it
/// asks nothing.
class PostData : private QObject {
public:
    /// `now` is the update stamp of this moment.
    PostData(Library& library, QString now);

    void getXML();
    /// Moves the stored stamp on to the time of this query, once its changes are in hand.
    void advanceStamp() const;

    /// Gets the names of the changed drills, at each answer that lists them, even when there are
    /// none: drills that failed earlier are then tried again.
    std::function<void(const QSet<QString>& names)> getUpdatedXML;

private:
    void onReply(const HttpResponse& response) const;

    Library& library_;
    QString now_;
};

} // namespace a320
