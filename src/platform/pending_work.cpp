/*
 * Waits for the counted work by running the event loop, within a time limit.
 */
#include "platform/pending_work.h"

#include <QCoreApplication>
#include <QTimer>

namespace a320 {

void PendingWork::finish(int timeoutMs) {
    if (!any())
        return;
    QTimer limit;
    limit.setSingleShot(true);
    limit.start(timeoutMs);
    while (any() && limit.isActive()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // processEvents() leaves deferred deletions alone, so they are sent here for ended objects
        // to go.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace a320
