// How costs grow with the size of a drill and of the catalogue.

#include "app/main_document.h"
#include "figures.h"
#include "service/drill_service.h"
#include "support/drill_deck.h"

#include <QElapsedTimer>

namespace a320 {
namespace {

DrillText drillOf(int steps) {
    DrillText drill{.steps = {}};
    for (int step = 0; step < steps; ++step) {
        drill.steps += QString(R"(<drill step="%1"><panel element="HYD.ptu" system-set="on"/>
            <key action="HYD.ptu" system-response="off"/>
            <help_box source="ECAM" help_text="Switch the transfer unit off."/></drill>)")
                           .arg(step);
        drill.graphics += QString(R"(<graphics step="%1"><screen name="EWD">
            <element name="eng1_n1_gauge" property="pointerPosition" value="80" time="2"/>
            <element name="ECAM_text" property="addColourText" value="LINE %1" color="CYAN"/>
            </screen></graphics>)")
                              .arg(step);
    }
    return drill;
}

// The median of seven loads of one folder, each in a new deck. The stopwatch starts once the deck
// is constructed, so its making is not counted.
double loadingTime(int steps) {
    const DrillFolder folder(drillOf(steps));
    return typical(7, [&] {
        Deck deck(folder.opening({}));
        QElapsedTimer stopwatch;
        stopwatch.start();
        awaitDrill(deck);
        return static_cast<double>(stopwatch.nsecsElapsed()) / 1e6;
    });
}

// Ten times the steps may take twelve times as long: 20 ms for 1,000 allows 240 ms for 10,000.
// Quadratic growth, about a hundredfold, would miss that.
void loading10000Steps(benchmark::State& state) {
    for ([[maybe_unused]] auto once : state)
        reportRatio(state, "ms; 1,000 steps", loadingTime(10'000), loadingTime(1000), 12);
}
FIGURE(loading10000Steps);

void logIn(Deck& deck, const DrillService& service) {
    fillInLogin(deck, service.email, service.password);
    deck.click("root/login_Btn");
    deck.wait(1);
}

// The service is declared before the deck and so outlives it. The storage starts empty, hence the
// login by hand.
double scrollingFrame(int drills) {
    DrillService service;
    for (int index = 0; index < drills; ++index)
        service.addDrill({QString::number(index), QString("DRILL %1").arg(index), "HYD", "Flight"});
    const QTemporaryDir storage;
    TrainerOptions options{{.endpoint = service.endpoint(),
                            .apiKey = service.apiKey,
                            .storageDirectory = storage.path()}};
    options.runtime.platformCode = "AND";
    Deck deck(options, 2);
    logIn(deck, service);

    // The press lands near the list's lower end and is never released, so the 120 moves are one
    // drag upwards, 360 in all.
    deck.move("root/containerMc", 0.5, 0.95);
    deck.down();
    return typical(120, [&] {
        return deck.measure(0.01, [&] { deck.moveBy({0, -3}); }).quantile(1);
    });
}

// Forty times the drills may cost half as much again: 4 ms at 50 allows 6 ms at 2,000.
void scrolling2000Drills(benchmark::State& state) {
    for ([[maybe_unused]] auto once : state)
        reportRatio(state, "ms a frame; 50 drills", scrollingFrame(2000), scrollingFrame(50), 1.5);
}
FIGURE(scrolling2000Drills);

} // namespace
} // namespace a320
