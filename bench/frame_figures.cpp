// The cost of single frames, painted on the CPU at 2048 x 1536.

#include "figures.h"
#include "panels/overview/hotspots.h"
#include "support/drill_deck.h"
#include "support/trainee.h"

namespace a320 {
namespace {

constexpr double scale = 2;
constexpr double oneFrame = 0.01;

/// Twenty seconds in which everything on the captain's PFD moves.
DrillText climbingTurn() {
    constexpr struct {
        const char* name;
        const char* property;
        int from;
        int to;
    } motions[] = {
        {"speed_tape", "position", 150, 290},
        {"altimeter_tape", "altiPosition", 1000, 9000},
        {"ah", "position", -5, 15},
        {"vsi", "pointerPosition", -2000, 4000},
        {"di", "position", 10, 120},
        {"fd_pitch_bar", "position", -8, 8},
        {"fd_roll_bar", "position", -10, 10},
        {"vls", "position", 130, 270},
        {"speed_trend_up", "position", 2, 20},
    };
    const QString element = R"(<element name="%1" property="%2" value="%3" time="%4"/>)";
    const QString step = R"(<graphics step="%1"><screen name="CAPT_PFD">%2</screen></graphics>)";
    QString before;
    QString after;
    for (const auto& motion : motions) {
        before += element.arg(motion.name, motion.property).arg(motion.from).arg(0);
        after += element.arg(motion.name, motion.property).arg(motion.to).arg(20);
    }
    return {.steps = R"(<drill step="0"><key action="PLAY"/></drill><drill step="1"/>)",
            .graphics = step.arg("0", before) + step.arg("1", after)};
}

/// The frames of the least animation there is: the Play button's blinking.
double blinkingFrame(Deck& deck) {
    return deck.measure(5).quantile(0.5);
}

Deck::Measurement climbAndTurn(DrillDeck& deck) {
    deck.click("desk/btnPlay");
    return deck.measure(19);
}

void measurePfd(benchmark::State& state, double quantile, double limit) {
    DrillDeck deck(climbingTurn(), {}, scale);
    deck.open("CAPT_PFD_ND");
    const double baseline = blinkingFrame(deck);
    reportLimit(state, "ms; Play blinking", climbAndTurn(deck).quantile(quantile), baseline, limit);
}

void movingPfdMedian(benchmark::State& state) {
    for ([[maybe_unused]] auto once : state)
        measurePfd(state, 0.5, 1.5);
}
FIGURE(movingPfdMedian);

void movingPfd99thPercentile(benchmark::State& state) {
    for ([[maybe_unused]] auto once : state)
        measurePfd(state, 0.99, 4);
}
FIGURE(movingPfd99thPercentile);

/// Only what moves is painted again: the tapes' windows, the horizon and the needles.
void movingPfdPaintedShare(benchmark::State& state) {
    for ([[maybe_unused]] auto once : state) {
        DrillDeck deck(climbingTurn(), {}, scale);
        deck.open("CAPT_PFD_ND");
        constexpr double percent = 100;
        const double baseline = deck.measure(5).paintedShare(0.5) * percent;
        reportLimit(state, "% of the window; Play blinking",
                    climbAndTurn(deck).paintedShare(0.5) * percent, baseline, 5);
    }
}
FIGURE(movingPfdPaintedShare);

/// From the press to the painted answer.
double answerTo(Deck& deck, const QString& path) {
    deck.move(path);
    const auto press = [&] {
        deck.down();
        deck.up();
    };
    return deck.measure(oneFrame, press).quantile(1);
}

/// Opens every panel, SD page and side page once, in drills that have used none of them.
std::map<QString, double> firstOpenings() {
    DrillDeck deck({}, {}, scale);
    std::map<QString, double> costs;
    for (const Hotspot& hotspot : hotspots) {
        costs[hotspot.id] = answerTo(deck, QString("desk/") + hotspot.name);
        deck.click("desk/doreve");
    }
    deck.open("EWD_SD");
    deck.open("ECAM_SWITCHING");
    for (const QString key : {"eng", "bleed", "c_press", "elec", "hyd", "fuel", "apu", "cond",
                              "door", "wheel", "f_ctl", "sts"})
        costs["the " + key + " page"] = answerTo(deck, "panel:ECAM_SWITCHING/" + key);
    // The side pages show what the drill gives them, so they open on the default one.
    Deck withPages({}, scale);
    awaitDrill(withPages);
    for (const QString side : {"yellow", "blue", "gray"}) {
        costs["the " + side + " side page"] = answerTo(withPages, "desk/" + side + "Tab");
        withPages.wait(1);
        withPages.click("desk/" + side + "_ArrowBtn");
        withPages.wait(1);
    }
    return costs;
}

void slowestFirstOpening(benchmark::State& state) {
    for ([[maybe_unused]] auto once : state) {
        const auto costs = firstOpenings();
        std::vector<double> all;
        all.reserve(costs.size());
        for (const auto& [name, cost] : costs)
            all.push_back(cost);
        const auto slowest =
            std::ranges::max_element(costs, {}, [](auto& row) { return row.second; });
        reportLimit(state, "ms, " + slowest->first.toStdString() + "; the median opening",
                    slowest->second, median(all), 16);
    }
}
FIGURE(slowestFirstOpening);

/// The press that completes a step has the next one run before anything is painted.
void slowestStepOfTheDefaultDrill(benchmark::State& state) {
    for ([[maybe_unused]] auto once : state) {
        Deck deck({}, scale);
        awaitDrill(deck);
        std::vector<double> costs;
        deck.onPointerButton = [&](const std::function<void()>& send) {
            costs.push_back(deck.measure(oneFrame, send).quantile(1));
        };
        Trainee trainee(deck);
        while (trainee.doStep()) {
        }
        reportLimit(state, "ms, any press or release; the median one", std::ranges::max(costs),
                    median(costs), 16);
    }
}
FIGURE(slowestStepOfTheDefaultDrill);

void framesPaintedWhileWaiting(benchmark::State& state) {
    for ([[maybe_unused]] auto once : state) {
        Deck deck({}, scale);
        awaitDrill(deck);
        Trainee(deck).doStepsUntil(3);
        deck.wait(60);
        const auto minute = deck.measure(60);
        // At this step the oil pressure pulses, on and off twice a second, and the clock changes
        // once: that is all that may paint while the trainee thinks.
        constexpr double pulseAndClock = 2 * 60 + 1;
        reportLimit(state, "in a minute, with a pulsing value and the clock; all its frames",
                    static_cast<double>(minute.paintedMs.size()), minute.frames, pulseAndClock);
    }
}
FIGURE(framesPaintedWhileWaiting);

} // namespace
} // namespace a320
