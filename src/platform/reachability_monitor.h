#pragma once

#include "platform/http_client.h"
#include "platform/timer.h"

namespace a320 {

/// Probes an address and reports whether it answers: once after the start, then at each change.
/// Any answer but a server error counts as available. A change is noticed within ten seconds.
class ReachabilityMonitor : private QObject {
public:
    using Listener = std::function<void(bool available)>;

    /// The listener may stop or destroy the monitor.
    ReachabilityMonitor(HttpClient& http, QString address, Listener listener);

    /// Starts afresh. Raises an Error when there is no web address to probe.
    void start();
    void stop();

private:
    void probe();
    void report(bool available);

    HttpClient& http_;
    QString address_;
    Listener listener_;
    Timer timer_;
    HttpHandle probe_;
    std::optional<bool> available_;
};

} // namespace a320
