#pragma once

#include "app/mcdu_link.h"
#include "controls/control_context.h"
#include "core/cursor_manager.h"
#include "displays/display_group_manager.h"
#include "displays/drill_video.h"
#include "displays/sd_screen_display_manager.h"
#include "drill/drill_runners.h"
#include "drill/xml_drill_manager.h"
#include "library/library.h"
#include "mapping/kvo_trainer_controller.h"
#include "mcdu/mcdu.h"
#include "panels/panel_manager.h"
#include "platform/platform.h"
#include "stage/stage.h"

namespace a320 {

class DebugTools;
class MainDocument;

struct TrainerOptions {
    Settings settings;
    Runtime runtime;
    AircraftVariant variant = AircraftVariant::EISII;
    RunMode runMode = RunMode::Release;
};

/// The whole application but its window: it owns the stage and every manager, and wires them.
///
/// The managers live as long as this does, across flight desks.
class Trainer {
public:
    explicit Trainer(const TrainerOptions& options);
    ~Trainer();

    MainDocument& document() const { return *document_; }

    /// Points every manager at a new flight desk.
    void initialiseManagers(Sprite& flightDesk);

    const AircraftVariant variant;
    const RunMode runMode;
    /// Ends the application.
    std::function<void()> quit = [] {};

    Platform platform;
    Library library{platform, variant};
    Stage stage;

    CursorManager cursorManager;
    DisplayManager displayManager;
    DisplayGroupManager displayGroupManager;
    SDScreenDisplayManager sdScreenDisplayManager{displayManager};
    DrillVideo drillVideo{platform.http};

    ControlContext controlContext{variant, cursorManager, platform.sounds};
    PanelContext panelContext;
    PanelManager panelManager;

    NameTables nameTables;
    KvoTrainerController trainerController{runMode};
    Mcdu mcdu{nameTables, panelContext};
    DrillRunners drillRunners{
        {nameTables, trainerController, panelManager, displayManager, sdScreenDisplayManager}};
    XmlDrillManager xmlDrillManager{platform, drillRunners};
    McduLink mcduLink{mcdu, drillRunners.panelCommands.liveKeys};

    /// Nothing in the release mode.
    std::unique_ptr<DebugTools> debugTools;

private:
    void connectVideo();

    /// Last, so that the flight desk goes before any manager does.
    std::unique_ptr<MainDocument> document_;
};

} // namespace a320
