#pragma once

#include "drill/files/graphic_files.h"
#include "drill/panel_commands.h"

namespace a320 {

class EcamText;

/// Applies graphics steps to the displays, for the main drill and on behalf of the default phase
/// and the parallel drills.
///
/// Lines of "ECAM_memo_normal" wait behind the abnormal memo: they show when a step blanks that
/// one, and from a line that names a control, only once the control is in the state it names.
class XmlGraphicControlBridge {
public:
    XmlGraphicControlBridge(DrillContext& context, PanelCommands& commands)
        : context_(context), commands_(commands) {}

    /// Applies graphics step 0.
    void mainDrillGraphicControl(std::shared_ptr<const XmlGraphicControl> file);
    /// Applies the graphics step at that place of the file, or after a recall those marked for it.
    void mainDrillGraphicControlData(int stepId);
    void mainDrillScreenHandler(const XmlDrillGraphicStep& step);
    /// Applies elements to the screen of that key. Only an ND takes the frame.
    void mainDrillElementHandler(const QString& key, const ScreenElements& elements,
                                 const QString& frame = {});
    void resetDrill();

    /// Whether the last MCDU screen named a page.
    bool fmgcScreenType() const { return fmgcScreenType_; }

    /// Has the next request apply the recall graphics.
    bool recallStatus = false;

private:
    void executeMainDrillGraphicControlData(const XmlDrillGraphicStep& step);
    void applyScreen(const XmlDrillGraphicScreen& screen);
    void applyMcduScreen(const XmlDrillGraphicScreen& screen);
    void showNdFrame(const QString& key, const QString& frame);
    /// Gives the text area if this began a new set of its warning lines.
    EcamText* renewEcamText(const MappingRow& row) const;
    void applyElement(const QString& key, MappingRow& row, const XmlDrillScreenElement& element);
    void showNormalMemo(const QString& key, EcamText* area);
    void ecamScreenKeyHandeler(const QString& key, EcamText* area, const Record& line);
    void ecamScreenCallbackFunction(const QString& key, EcamText* area);
    void initialiseComplexAnimation(MappingRow& row, const QString& id);

    DrillContext& context_;
    PanelCommands& commands_;
    std::shared_ptr<const XmlGraphicControl> file_;
    int currentStepID_ = 0;
    bool fmgcScreenType_ = false;
    bool memoConditionMet_ = false;
    ScreenElements ecamMemoNormalDrillElements_;
    /// Owns the scheduled animations and the memo's condition, which end when it is replaced.
    std::unique_ptr<QObject> run_ = std::make_unique<QObject>();
};

} // namespace a320
