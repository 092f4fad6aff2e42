// The cost of running one drill step, from the press that ends the step before it.

#include "figures.h"
#include "support/drill_deck.h"

#include <QElapsedTimer>

namespace a320 {
namespace {

constexpr int stepsMeasured = 20;

/// Display commands on the rows of the SD pages that a busy step rewrites, in table order: a
/// gauge moves, a readout is written, anything else is shown.
QString displayCommands(int count, int step) {
    NameTables tables;
    QString elements;
    int made = 0;
    for (const char* page : {"ELEC", "HYD", "BLEED", "FUEL"}) {
        QString screen;
        for (const MappingRow& row : tables.SCREEN_OBJECT_MAPPING.find(page)->elements) {
            if (made == count || !row.appliesTo("EISII"))
                continue;
            const bool odd = step % 2;
            const bool gauge = row.xmlData.property.contains("pointerPosition");
            const bool readout = row.xmlData.property.contains("text");
            const QString command = gauge     ? R"(property="pointerPosition" time="1" value=")"
                                    : readout ? R"(property="text" value=")"
                                              : R"(property="visible" value=")";
            const QString value = gauge || readout ? (odd ? "40" : "60") : (odd ? "false" : "true");
            screen += R"(<element name=")" + row.xmlData.name + "\" " + command + value + "\"/>";
            ++made;
        }
        elements +=
            QString(R"(<screen name="SD" defaultScreen="%1">%2</screen>)").arg(page, screen);
    }
    return elements;
}

/// Each step waits for the PTU push-button and rewrites the pages.
DrillText busySteps(int commands) {
    DrillText drill{.steps = R"(<drill step="0"><key action="PLAY"/></drill>)",
                    .graphics = "<graphics/>"};
    for (int step = 1; step <= stepsMeasured + 1; ++step) {
        drill.steps += QString(R"(<drill step="%1"><key action="HYD.ptu"/>
            <help_box source="HYD" help_text="Press the PTU push-button."/></drill>)")
                           .arg(step);
        drill.graphics += QString(R"(<graphics step="%1">%2</graphics>)")
                              .arg(step)
                              .arg(displayCommands(commands, step));
    }
    return drill;
}

/// From the release that ends a step to the end of the next frame, in which the commands that
/// wait for none act.
double slowestStep(int commands) {
    DrillDeck deck(busySteps(commands));
    deck.click("desk/btnPlay");
    deck.open("HYD");
    std::vector<double> costs;
    QElapsedTimer stopwatch;
    deck.onPointerButton = [&](const std::function<void()>& send) {
        stopwatch.start();
        send();
    };
    for (int step = 1; step <= stepsMeasured; ++step) {
        deck.click("panel:HYD/ptu");
        deck.wait(1.0 / 60);
        costs.push_back(static_cast<double>(stopwatch.nsecsElapsed()) / 1e6);
        if (deck.step() != step + 1)
            throw Error("the step did not end");
    }
    return std::ranges::max(costs);
}

void stepOf200DisplayCommands(benchmark::State& state) {
    for ([[maybe_unused]] auto once : state)
        reportLimit(state, "ms, the slowest of 20; one of no command", slowestStep(200),
                    slowestStep(0), 2);
}
FIGURE(stepOf200DisplayCommands);

} // namespace
} // namespace a320
