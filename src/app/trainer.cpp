/*
 * Wires the managers to one another, once for the life of the program, and points them at each new
 * flight desk. The constructor makes the links that the members could not make while being built,
 * then puts the document on the stage, which sets the application going. Everything that belongs
 * to a single desk waits for initialiseManagers.
 */
#include "app/trainer.h"

#include "app/debug/debug_tools.h"
#include "app/main_document.h"
#include "panels/pedestal/ecam_switching_panel.h"

namespace a320 {

// Members are built in the order of the header, not of this list. panelContext therefore receives
// panelManager before that is constructed, and may only keep the reference until then.
Trainer::Trainer(const TrainerOptions& options)
    : variant(options.variant), runMode(options.runMode),
      platform(options.settings, options.runtime),
      displayManager(variant), panelContext{variant, panelManager, displayManager, controlContext,
                                            sdScreenDisplayManager},
      panelManager(panelContext) {
    sdScreenDisplayManager.onUserSelectionDropped = [this] {
        if (auto* panel = panelManager.find<EcamSwitchingPanel>(PanelManager::ECAM_SWITCHING))
            panel->dropCurrentKey();
    };
    // Set here because mcduLink is built after drillRunners, from whose live keys it is made.
    drillRunners.context.mcdu = &mcduLink;
    connectVideo();
    if (trainerController.debugMode())
        debugTools = std::make_unique<DebugTools>(*this);
    // Joining the stage starts the document, so the links above come first and document_ is
    // already set.
    document_ = std::make_unique<MainDocument>(*this);
    stage.addChild(*document_);
}

// Defined here, where DebugTools and MainDocument are complete types, as their unique_ptr members
// need.
Trainer::~Trainer() = default;

void Trainer::connectVideo() {
    XmlMainDrillBridge& runner = drillRunners.mainDrill;
    runner.initVideoState = std::bind_front(&DrillVideo::initVideoState, &drillVideo);
    runner.loadVideo = [this](const QString& title) {
        // A title without an address in the list changes nothing in drillVideo.
        if (const auto address = library.videoManager.videoList.getVidUrl(title)) {
            drillVideo.setVideoPath(*address);
            drillVideo.videoLoad();
        }
    };
}

// Runs again for each flight desk.
void Trainer::initialiseManagers(Sprite& flightDesk) {
    panelContext.initialise(flightDesk);
    panelManager.initialise(flightDesk);
    cursorManager.initialise(flightDesk);
    displayManager.initialise(flightDesk);
    displayGroupManager.initialise(flightDesk);
    drillVideo.initialise(flightDesk);
    drillRunners.initialise(flightDesk);
    trainerController.initialise(flightDesk);
    if (debugTools)
        debugTools->initialise(flightDesk);
    // The MCDU is given the stage, not the desk.
    mcdu.initialise(stage);
}

} // namespace a320
