#pragma once

#include "drill/expected_actions.h"
#include "drill/files/drill_files.h"

namespace a320 {

class XmlGraphicControlBridge;

/// Runs the main drill step by step.
class XmlMainDrillBridge : public QObject {
public:
    XmlMainDrillBridge(DrillContext& context, PanelCommands& commands,
                       XmlGraphicControlBridge& graphics);

    /// Runs step 0. Raises an Error for a drill without steps.
    void mainDrillData(std::shared_ptr<const XmlMainDrill> drill);
    void resetDrill();

    const XmlMainDrill* xmlMainDrill() const { return xmlMainDrill_.get(); }
    /// The index of the step; the number of steps once the last one is done.
    int currentStepID() const { return currentStepID_; }
    int numDrillKeys() const { return actions_.numDrillKeys(); }
    int pressKeyCount() const { return actions_.pressKeyCount(); }

    /// Counts a key that the MCDU has judged. The last one ends the step, whatever delay runs.
    void countMcduKey(std::optional<std::size_t> key);

    /// Called with the title of the drill's video, which may be empty, after step 0 has run.
    std::function<void(const QString& title)> loadVideo = [](const QString&) {};
    /// Called at every step with its `video` attribute as written, and its delay in seconds.
    std::function<void(const QString&, double)> initVideoState = [](const QString&, double) {};
    /// Offers every step to the parallel drills.
    std::function<void(const XmlDrillSteps&)> onStep = [](const XmlDrillSteps&) {};

private:
    ExpectedActions::Rules rules();
    void advance();
    void executeMainDrillData(const XmlDrillSteps& step);
    void mainDrillRecallHandler(int stepId);
    void recallEventHandler();
    void disarmRecall();
    void configureInopEcamSwitching(bool inoperative);
    void mainDrillHelpboxHandler(const XmlDrillSteps& step);
    void mainDrillInfoboxHandler(const XmlDrillSteps& step);
    void armPlay();
    void onDrillStartHandler();
    void disarmPlay();
    void withdrawPlay();

    DrillContext& context_;
    PanelCommands& commands_;
    XmlGraphicControlBridge& graphics_;
    ExpectedActions actions_;
    std::shared_ptr<const XmlMainDrill> xmlMainDrill_;
    int currentStepID_ = 1;
    QPointer<DisplayObject> armedPlay_;
    QPointer<DisplayObject> armedRecall_;
};

} // namespace a320
