#pragma once

#include "drill/xml_graphic_control_bridge.h"
#include "drill/xml_main_drill_bridge.h"

namespace a320 {

/// The graphic control of one parallel drill. It applies the screens of a step and nothing else.
class XmlParallelGraphicControlBridge {
public:
    explicit XmlParallelGraphicControlBridge(XmlGraphicControlBridge& graphics)
        : graphics_(graphics) {}

    void parallelGraphicControlData(std::shared_ptr<const XmlParallelGraphicControl> file) {
        file_ = std::move(file);
    }
    void mainDrillGraphicControlData(int position);
    void resetDrill() { file_.reset(); }

private:
    XmlGraphicControlBridge& graphics_;
    std::shared_ptr<const XmlParallelGraphicControl> file_;
};

/// Runs one parallel drill. A flagged main step starts it; then it goes on by its own keys and
/// delays until its last step is done.
class XmlParallelDrillBridge {
public:
    /// The flag by which a main step starts this drill.
    using Flag = bool (XmlDrillSteps::*)() const;

    XmlParallelDrillBridge(DrillContext& context, PanelCommands& commands,
                           XmlParallelGraphicControlBridge& graphics, Flag flag);

    void parallelDrillData(std::shared_ptr<const XmlParallelDrill> drill);
    void updateMainDrillStepData(const XmlDrillSteps& mainStep);
    void resetDrill();

    /// 0 both at rest and at the first step.
    int currentStepID() const { return currentStepID_; }

private:
    ExpectedActions::Rules rules();
    void countMcduKey(std::size_t key);
    void executeMainDrillData(const XmlDrillSteps& step);
    /// The panel that the trainee sees, if any.
    QString seenPanel() const;
    static bool expectsMcduKey(const XmlDrillSteps& step);
    void advance();

    DrillContext& context_;
    PanelCommands& commands_;
    XmlParallelGraphicControlBridge& graphics_;
    Flag flag_;
    ExpectedActions actions_;
    std::shared_ptr<const XmlParallelDrill> drill_;
    int currentStepID_ = 0;
    QString lastOpenPanal_;
};

using XmlParallelDrill2Bridge = XmlParallelDrillBridge;
using XmlParallelGraphicControl2Bridge = XmlParallelGraphicControlBridge;

} // namespace a320
