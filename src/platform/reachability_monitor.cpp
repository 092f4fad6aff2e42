/*
 * Runs a loop in which a probe's answer goes to report(), which restarts a one-shot timer that
 * sends the next probe. The wait begins only with an answer, so the loop has one probe on its way
 * at a time.
 */
#include "platform/reachability_monitor.h"

#include "platform/log.h"

namespace a320 {
namespace {

// Four seconds of waiting and five for an answer make nine, within the promised ten.
constexpr double probeInterval = 4;
constexpr double probeTimeout = 5;

} // namespace

ReachabilityMonitor::ReachabilityMonitor(HttpClient& http, QString address, Listener listener)
    : http_(http), address_(std::move(address)), listener_(std::move(listener)),
      timer_(probeInterval, Timer::Once, [this] { probe(); }) {}

void ReachabilityMonitor::start() {
    if (!isWebAddress(address_))
        throw Error("ReachabilityMonitor::start: no web address to probe");
    stop();
    probe();
}

void ReachabilityMonitor::stop() {
    timer_.stop();
    probe_.cancel();
    available_.reset();
}

void ReachabilityMonitor::probe() {
    probe_ = http_.send({.address = address_, .headersOnly = true, .timeoutSeconds = probeTimeout},
                        *this, [this](const HttpResponse& response) {
                            // A 404 counts as available; a 503 or a status of 0 does not.
                            report(response.status > 0 && response.status < 500);
                        });
}

void ReachabilityMonitor::report(bool available) {
    timer_.restart();
    // After a start `available_` is empty and equals neither value, so the first result is passed
    // on.
    if (std::exchange(available_, available) == available)
        return;
    // The copy outlives a monitor that its listener destroys, and no member is touched after the
    // call.
    const Listener listener = listener_;
    listener(available);
}

} // namespace a320
