/*
 * Holds the shared context and the runners in one object, so that they all work on the same flight
 * deck state and the same panel commands.
 */
#pragma once

#include "drill/panel_reach.h"
#include "drill/xml_default_phase_bridge.h"
#include "drill/xml_parallel_drill_bridge.h"

namespace a320 {

/// Everything that plays a drill, wired together.
class DrillRunners {
public:
    explicit DrillRunners(const DrillContext& flightDeck);
    // The runners hold references to their sibling members, and the main drill's callback holds
    // this object's address, so a copy or a move would leave them pointing at the old one.
    Q_DISABLE_COPY_MOVE(DrillRunners)

    void initialise(Sprite& flightDesk) { context.flightDesk = &flightDesk; }
    /// Forgets the drill, and withdraws all that it armed or scheduled.
    void resetDrills();

    // Members are built in the order of declaration, and later ones take references to earlier
    // ones, so the context has to stay first and each graphic control ahead of its drill.
    DrillContext context;
    PanelCommands panelCommands{context};
    XmlGraphicControlBridge graphicControl{context, panelCommands};
    XmlMainDrillBridge mainDrill{context, panelCommands, graphicControl};
    XmlDefaultPhaseBridge defaultPhase{context, panelCommands, graphicControl};
    XmlParallelGraphicControlBridge parallelGraphicControl1{graphicControl};
    XmlParallelGraphicControl2Bridge parallelGraphicControl2{graphicControl};
    // The member pointer tells this runner which flag of a main drill step concerns it.
    XmlParallelDrillBridge parallelDrill1{context, panelCommands, parallelGraphicControl1,
                                          &XmlDrillSteps::getParallel1Status};
    XmlParallelDrill2Bridge parallelDrill2{context, panelCommands, parallelGraphicControl2,
                                           &XmlDrillSteps::getParallel2Status};
    PanelReach reach{context.panels, panelCommands.liveKeys};
};

} // namespace a320
