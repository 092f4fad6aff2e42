// The catalogue of a large fleet of drills: its arrival at login, and scrolling it.

#include "library/touch_list/touch_list.h"
#include "mobile_setting.h"
#include "support/drill_deck.h"

#include <QTemporaryDir>

namespace a320 {
namespace {

std::unique_ptr<Deck> mobileDeck(const ServiceProcess& service, const QTemporaryDir& storage) {
    return std::make_unique<Deck>(service.options(storage.path()), 2);
}

/// A trainer that has logged in by hand and shows the catalogue.
std::unique_ptr<Deck> loggedIn(const ServiceProcess& service, const QTemporaryDir& storage) {
    auto deck = mobileDeck(service, storage);
    fillInLogin(*deck, service.email, service.password);
    deck->click("root/login_Btn");
    deck->wait(6);
    return deck;
}

/// A row fails unless the catalogue is shown with all its rows in the list.
void failUnlessShownWhole(Deck& deck, int drills, benchmark::State& state) {
    const auto& list = deck.get<TouchList>("root/containerMc/touchList");
    constexpr double rowHeight = 30;
    if (!deck.find("root/drillListMc").shown() || list.contentHeight() < drills * rowHeight)
        state.SkipWithError("the catalogue was not shown whole in time");
}

/// From the press of Log in until the catalogue is shown and its rows are all in the list: the
/// slowest frame, painted or not. A frame that paints nothing can still keep the next one
/// waiting, so each frame counts the processor time of the trainer's thread, or the painted
/// frame's whole time where that is longer. Waiting for the service is not counted, but the
/// replies that came meanwhile are handled in the frame, as the deck lets requests finish first.
double slowestFrameOfArrival(int drills, benchmark::State& state) {
    const ServiceProcess service(drills);
    const QTemporaryDir storage;
    auto deck = mobileDeck(service, storage);
    fillInLogin(*deck, service.email, service.password);
    const auto press = [&] {
        deck->down();
        deck->up();
    };
    // The trainee sees the login form before pressing: its first painting, which costs several
    // times what a later one does, is not the login's.
    deck->measure(0, {});
    const double slowest = slowestFrame(*deck, 6, press);
    failUnlessShownWhole(*deck, drills, state);
    return slowest;
}

/// A start on an account whose catalogue is stored from an earlier run, until the trainer has
/// logged in again by itself and shows the catalogue as the service gives it now: the slowest
/// frame, the making of the trainer counted as one, its first painting not.
double slowestFrameOverStored(int drills, benchmark::State& state) {
    const ServiceProcess service(drills);
    const QTemporaryDir storage;
    // The first run, which stores the account, ends here.
    loggedIn(service, storage);
    const double before = threadMs();
    auto deck = mobileDeck(service, storage);
    const double start = threadMs() - before;
    // The window's first painting is the start's, whatever is stored.
    deck->measure(0, {});
    const double slowest = std::max(start, slowestFrame(*deck, 6));
    failUnlessShownWhole(*deck, drills, state);
    return slowest;
}

void startOver100000StoredDrills(benchmark::State& state) {
    reportSlowestOf100000(state, "ms, slowest frame of the start and login; 50 drills",
                          [&](int drills) { return slowestFrameOverStored(drills, state); });
}
FIGURE(startOver100000StoredDrills);

void catalogueOf100000Drills(benchmark::State& state) {
    reportSlowestOf100000(state, "ms, slowest frame of the login; 50 drills",
                          [&](int drills) { return slowestFrameOfArrival(drills, state); });
}
FIGURE(catalogueOf100000Drills);

/// The slowest frame from the press of Apply, with every drill passing, until the list is whole
/// again.
double slowestFrameOfApply(int drills, benchmark::State& state) {
    const ServiceProcess service(drills);
    const QTemporaryDir storage;
    auto deck = loggedIn(service, storage);
    deck->move("root/submitBtn");
    const double slowest = slowestFrame(*deck, 6, [&] {
        deck->down();
        deck->up();
    });
    failUnlessShownWhole(*deck, drills, state);
    return slowest;
}

void applyingAFilterTo100000Drills(benchmark::State& state) {
    reportSlowestOf100000(state, "ms, slowest frame of Apply; 50 drills",
                          [&](int drills) { return slowestFrameOfApply(drills, state); });
}
FIGURE(applyingAFilterTo100000Drills);

double scrollingFrame(int drills) {
    const ServiceProcess service(drills);
    const QTemporaryDir storage;
    auto deck = loggedIn(service, storage);
    deck->move("root/containerMc", 0.5, 0.95);
    deck->down();
    return typical(120, [&] {
        return deck->measure(0.01, [&] { deck->moveBy({0, -3}); }).quantile(1);
    });
}

void scrolling100000Drills(benchmark::State& state) {
    for ([[maybe_unused]] auto once : state)
        reportRatio(state, "ms a frame; 50 drills", scrollingFrame(100'000), scrollingFrame(50),
                    1.5);
}
FIGURE(scrolling100000Drills);

} // namespace
} // namespace a320
