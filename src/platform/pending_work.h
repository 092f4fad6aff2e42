#pragma once

#include <QtGlobal>

namespace a320 {

/// Held while a request, database statement or keychain job is under way.
///
/// Such work takes real time, which a hand-stepped clock knows nothing of. Counting it lets the
/// test driver wait for answers between two frames.
class PendingWork {
public:
    PendingWork() { ++count_; }
    ~PendingWork() { --count_; }
    Q_DISABLE_COPY_MOVE(PendingWork)

    static bool any() { return count_ > 0; }

    /// Runs the event loop until no work is left, for at most that long.
    static void finish(int timeoutMs = 2000);

private:
    static inline int count_ = 0;
};

} // namespace a320
