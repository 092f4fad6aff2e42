#pragma once

#include "mapping/name_tables.h"
#include "mcdu/fmgc_display_manager.h"
#include "mcdu/fmgc_graphic_control_bridge.h"
#include "mcdu/fmgc_key_event_manager.h"
#include "mcdu/mcdu_display_manager.h"
#include "mcdu/mcdu_keyboard_manager.h"
#include "mcdu/scratch_pad.h"

namespace a320 {

struct PanelContext;

/// The parts of the MCDU, wired together. It computes nothing: drills write its pages and judge
/// its keys.
class Mcdu : public QObject {
public:
    /// Hands the MCDU's panel to the panel manager.
    Mcdu(NameTables& tables, PanelContext& context);

    /// At the start of each flight desk.
    void initialise(EventDispatcher& stage);
    /// Takes back what a drill armed, what the trainee typed and how the lists were scrolled. The
    /// pages keep their texts and the screen its brightness.
    void resetDrill();

    ScratchPad scratchPad;
    McduDisplayManager display{scratchPad};
    FmgcDisplayManager pageClips;
    FmgcGraphicControlBridge pages;
    McduKeyboardManager keyboard;
    FmgcKeyEventManager drillKeys;

private:
    void startUp(const Event& added);
    void onListLaidOut(const Event& event);
};

} // namespace a320
