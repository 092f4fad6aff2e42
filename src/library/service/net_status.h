#pragma once

#include "platform/platform.h"
#include "platform/reachability_monitor.h"

namespace a320 {

/// The shared probe of the service. Its reports go to whoever took `checkNetConn` last.
class NetStatus {
public:
    explicit NetStatus(Platform& platform);

    /// Reports the present state soon, then each change. Raises an Error without an endpoint.
    void startMonitor() { monitor_.start(); }

    std::function<void(bool available)> checkNetConn;

private:
    ReachabilityMonitor monitor_;
};

} // namespace a320
