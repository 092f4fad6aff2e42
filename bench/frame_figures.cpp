// The cost of single frames, painted on the CPU at 2048 x 1536.

#include "core/core_helper.h"
#include "figures.h"
#include "panels/overview/hotspots.h"
#include "support/drill_deck.h"
#include "support/trainee.h"

namespace a320 {
namespace {

constexpr double scale = 2;
constexpr double oneFrame = 0.01;
constexpr double climbSeconds = 20;
constexpr double measuredSeconds = 19;

/// A climbing turn on the captain's PFD, every value within the range over which its gauge moves
/// on every variant: the horizon stands still beyond 10 degrees of pitch, and the narrower vertical
/// speed scale ends at 2,000 ft/min. VLS keeps within the speed tape's window, and comes closer to
/// the speed, so that it moves on the screen too.
struct Motion {
    const char* name;
    const char* property;
    double from;
    double to;
};
// clang-format off
constexpr Motion climb[] = {
    {"speed_tape",     "position",        180,  250},
    {"vls",            "position",        150,  230},
    {"speed_trend_up", "position",        10,   30},
    {"altimeter_tape", "altiPosition",    3000, 3500},
    {"vsi",            "pointerPosition", 1000, 2000},
    {"ah",             "position",        5,    10},
    {"fd_pitch_bar",   "position",        -2,   2},
    {"fd_roll_bar",    "position",        -5,   5},
};
// clang-format on

/// The heading scale stands where each command puts it, so the turn is one command a frame.
constexpr double firstHeading = 10;
constexpr double degreesPerSecond = 3;

QString turn() {
    const QString animation = R"(<animation property="position" value="%1" delay="0" time="%2"/>)";
    const double frame = 1.0 / Clock::framesPerSecond;
    QString animations;
    for (int index = 1; index <= climbSeconds * Clock::framesPerSecond; ++index)
        animations +=
            animation.arg(firstHeading + degreesPerSecond * frame * index).arg(frame, 0, 'g', 17);
    return R"(<animations id="turn">)" + animations + "</animations>";
}

/// Twenty seconds in which everything on the captain's PFD moves.
DrillText climbingTurn() {
    const QString element = R"(<element name="%1" property="%2" value="%3" time="%4"/>)";
    const QString step = R"(<graphics step="%1"><screen name="CAPT_PFD">%2</screen></graphics>)";
    QString before = element.arg("di", "position").arg(firstHeading).arg(0);
    QString after = R"(<element name="di" property="complex-animation" value="turn"/>)";
    for (const Motion& motion : climb) {
        before += element.arg(motion.name, motion.property).arg(motion.from).arg(0);
        after += element.arg(motion.name, motion.property).arg(motion.to).arg(climbSeconds);
    }
    return {.steps = R"(<drill step="0"><key action="PLAY"/></drill><drill step="1"/>)",
            .graphics = step.arg("0", before) + step.arg("1", after) + turn()};
}

/// Where an object and everything in it stand on the stage.
std::vector<QTransform> poseOf(DisplayObject& object) {
    std::vector<QTransform> pose{object.stageTransform()};
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object))
        for (const DisplayObject* part : CoreHelper::getAllDisplayObjectChildren(*sprite))
            pose.push_back(part->stageTransform());
    return pose;
}

std::map<QString, std::vector<QTransform>> posesOfTheTurn(Deck& deck) {
    std::map<QString, std::vector<QTransform>> poses;
    poses["di"] = poseOf(deck.find("display:CAPT_PFD/di"));
    for (const Motion& motion : climb)
        poses[motion.name] = poseOf(deck.find(QString("display:CAPT_PFD/") + motion.name));
    return poses;
}

void append(Deck::Measurement& measurement, const Deck::Measurement& more) {
    measurement.frames += more.frames;
    std::ranges::copy(more.paintedMs, std::back_inserter(measurement.paintedMs));
    std::ranges::copy(more.paintedShares, std::back_inserter(measurement.paintedShares));
}

/// Fails the figure when anything of the turn has stood still in its last second, such as an object
/// held at the end of its gauge's range: the figure would not measure what it says.
Deck::Measurement climbAndTurn(DrillDeck& deck, benchmark::State& state) {
    deck.click("desk/btnPlay");
    Deck::Measurement measurement = deck.measure(measuredSeconds - 1);
    const auto poses = posesOfTheTurn(deck);
    append(measurement, deck.measure(1));
    QStringList still;
    for (const auto& [name, pose] : posesOfTheTurn(deck))
        if (pose == poses.at(name))
            still << name;
    if (!still.isEmpty())
        state.SkipWithError(("stands still: " + still.join(", ")).toStdString().c_str());
    return measurement;
}

/// The frames of the least animation there is: the Play button's blinking, once what the drill's
/// first step brings has come to rest.
Deck::Measurement blinking(Deck& deck) {
    deck.open("CAPT_PFD_ND");
    deck.wait(3);
    return deck.measure(5);
}

void measurePfd(benchmark::State& state, double quantile, double limit) {
    DrillDeck deck(climbingTurn(), {}, scale);
    const double baseline = blinking(deck).quantile(0.5);
    reportLimit(state, "ms; Play blinking", climbAndTurn(deck, state).quantile(quantile), baseline,
                limit);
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
        constexpr double percent = 100;
        const double baseline = blinking(deck).paintedShare(0.5) * percent;
        reportLimit(state, "% of the window; Play blinking",
                    climbAndTurn(deck, state).paintedShare(0.5) * percent, baseline, 5);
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
