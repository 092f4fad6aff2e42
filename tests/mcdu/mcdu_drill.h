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

} // namespace a320
