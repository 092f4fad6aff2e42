/*
 * Sets up the SQUIB and DISCH legends of the agent buttons and links each fire button to its
 * guard.
 */
#include "panels/overhead/fire_panel.h"

namespace a320 {

void setUpFirePanel(Panel& panel) {
    for (const char* agent : {"eng1agent1", "eng1agent2", "apuAgent", "eng2agent1", "eng2agent2"})
        setUpFaultLights(panel, {{agent, {"SQUIB", Colours::YELLOW}, {"DISCH", Colours::WHITE}}});
    // The loop variable is a QString so that + joins text; two plain literals could not be added.
    for (const QString button : {"eng1_fire", "apu_fire", "eng2_fire"})
        linkGuard(panel, button, button + "_guard");
}

} // namespace a320
