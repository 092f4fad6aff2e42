#pragma once

#include "support/drill_deck.h"
#include "support/mcdu_user.h"
#include "support/printers.h"
#include "support/trainee.h"

#include <gtest/gtest.h>

namespace a320 {

/// A trainer with a small drill for the MCDU, which has been started with Play.
class McduDrill : public DrillDeck, public McduUser {
public:
    struct Step {
        QString keys;
        QString screens;
        QString attributes;
    };

    /// The steps are numbered from 1, and one without keys follows them.
    explicit McduDrill(QList<Step> steps, const QString& defaultPhase = {})
        : DrillDeck(textOf(steps << Step{}, defaultPhase)), McduUser(static_cast<Deck&>(*this)) {
        play();
    }

    void restart() {
        Trainee(*this).restart();
        play();
    }

    using McduUser::texts;

    static QString keyXml(const QString& action, const char* scratchPad = nullptr) {
        const QString text = scratchPad ? QString(R"(scratchpad="%1")").arg(scratchPad) : "";
        return QString(R"(<key action="FMGC.%1" %2/>)").arg(action, text);
    }

    static QString textXml(const QString& name, const QString& value) {
        return QString(R"(<element name="%1" property="text" value="%2"/>)").arg(name, value);
    }

    /// Serves a graphics step and the default phase alike.
    static QString pageXml(const QString& page, const QString& elements = {}) {
        return QString(R"(<screen name="FMGC" updateScreen="%1">%2</screen>)").arg(page, elements);
    }

private:
    void play() {
        Trainee(*this).play();
        wait(0.05);
    }

    static DrillText textOf(const QList<Step>& steps, const QString& defaultPhase) {
        DrillText text{R"(<drill step="0"><key action="PLAY"/></drill>)", "<graphics/>",
                       defaultPhase};
        for (int number = 1; const Step& step : steps) {
            text.steps += QString(R"(<drill step="%1" %2>%3</drill>)")
                              .arg(QString::number(number++), step.attributes, step.keys);
            text.graphics += "<graphics>" + step.screens + "</graphics>";
        }
        return text;
    }
};

/// A main drill whose first step starts a parallel drill of two steps. Unless told otherwise, the
/// parallel drill's second step waits for nothing that the trainee does here.
class ParallelMcduDrill : public DrillDeck, public McduUser {
public:
    struct Parallel {
        QString attributes;
        QString nextKeys = R"(<key action="ELEC.gen1"/>)";
        QString nextAttributes;
        /// The `graphics` elements of the parallel graphic control, from its step 0.
        QString graphics;
        /// The screens of the main drill's graphics step where the parallel drill starts.
        QString mainScreens;
    };

    ParallelMcduDrill(const QString& mainKeys, const QString& parallelKeys,
                      const Parallel& parallel)
        : DrillDeck(drillOf(mainKeys, parallelKeys, parallel)),
          McduUser(static_cast<Deck&>(*this)) {
        Trainee(*this).play();
        wait(0.05);
    }
    ParallelMcduDrill(const QString& mainKeys, const QString& parallelKeys,
                      const QString& parallelAttributes = {},
                      const QString& nextParallelKeys = R"(<key action="ELEC.gen1"/>)")
        : ParallelMcduDrill(
              mainKeys, parallelKeys,
              Parallel{.attributes = parallelAttributes, .nextKeys = nextParallelKeys}) {}

    int parallelStep() { return trainer().drillRunners.parallelDrill1.currentStepID(); }

private:
    static DrillText drillOf(const QString& mainKeys, const QString& parallelKeys,
                             const Parallel& parallel) {
        const QString steps =
            QString(R"(<p><steps><drill step="1" %1>%2</drill>
            <drill step="2" %3>%4</drill></steps></p>)")
                .arg(parallel.attributes, parallelKeys, parallel.nextAttributes, parallel.nextKeys);
        return {.steps = QString(R"(<drill step="0"><key action="PLAY"/></drill>
            <drill step="1" parallel1="true">%1</drill><drill step="2"/>)")
                             .arg(mainKeys),
                .graphics =
                    "<graphics/><graphics>" + parallel.mainScreens + "</graphics><graphics/>",
                .files = {{"parallel_drill1", steps},
                          {"parallel_graphic_control1", "<p>" + parallel.graphics + "</p>"}}};
    }
};

} // namespace a320
