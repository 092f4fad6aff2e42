/*
 * Hands each step that the main drill reports to both parallel drills, and resets the runners
 * together, the main drill first and each parallel drill before its graphic control.
 */
#include "drill/drill_runners.h"

namespace a320 {

DrillRunners::DrillRunners(const DrillContext& flightDeck) : context(flightDeck) {
    mainDrill.onStep = [this](const XmlDrillSteps& step) {
        parallelDrill1.updateMainDrillStepData(step);
        parallelDrill2.updateMainDrillStepData(step);
    };
}

void DrillRunners::resetDrills() {
    mainDrill.resetDrill();
    graphicControl.resetDrill();
    parallelDrill1.resetDrill();
    parallelGraphicControl1.resetDrill();
    parallelDrill2.resetDrill();
    parallelGraphicControl2.resetDrill();
}

} // namespace a320
