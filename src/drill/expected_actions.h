#pragma once

#include "drill/altitude_watches.h"
#include "drill/panel_commands.h"
#include "platform/timer.h"

namespace a320 {

/// Arms the keys of a runner's step, judges what the trainee does, runs the step's delay, and says
/// when the step is complete. Each runner has one, and each key counts once in a run of its step.
///
/// A delay that is not forced ends with the first action, right or wrong; a forced one ends only
/// with its time. The end of either completes every key.
class ExpectedActions : public QObject, public KeyHolder {
public:
    /// Where the main runner and the parallel ones differ.
    struct Rules {
        /// Leaving a control after pressing it ends the action, as a release does.
        bool leavingEndsAction;
        std::function<void()> onStepComplete;
        /// Gives what the MCDU is to call when that key of the step has been pressed.
        std::function<std::function<void()>(std::size_t key)> mcduCounter;
        /// Set for a runner that has a Play key.
        std::function<void()> armPlay;
    };

    ExpectedActions(DrillContext& context, PanelCommands& commands, Rules rules);
    ~ExpectedActions() override;
    Q_DISABLE_COPY_MOVE(ExpectedActions)

    /// Arms the step, which has to live until reset(), and starts its delay.
    void beginStep(const XmlDrillSteps& step);
    /// Nothing is judged until the next step. The controls that the step waited for go back to
    /// the trainee only where another runner's key waits for them.
    void endStep();
    /// Also takes back every control that was ever armed.
    void reset();

    bool awaits(const DisplayObject& control) const override;
    std::vector<DisplayObject*> awaited() const override;

    /// Counts a key that was judged elsewhere, or without one any key. Says whether that was the
    /// last.
    bool countKey(std::optional<std::size_t> key);
    /// Counts a key that the MCDU has judged as the end of an action would count it: during a delay
    /// that is not forced it completes the step at once, during a forced one it only counts. Says
    /// whether the step is now to be completed, which is left to the caller.
    bool countMcduKey(std::size_t key);
    /// Ends the step and tells the runner.
    void completeStep();
    /// Differs from one run of a step to the next.
    std::uint64_t run() const { return run_; }
    int numDrillKeys() const { return static_cast<int>(counted_.size()); }
    int pressKeyCount() const { return pressKeyCount_; }

private:
    void mainDrillKeyHandler();
    void mcduKeyHandler(const XmlDrillKey& key, std::size_t index);
    /// Arms every control of the key's drill name.
    void keyEventInitialize(std::size_t key);
    void mainDrillKeyFunction(DisplayObject& control, std::size_t key);
    void mainDrillStartHandler(const Event& press);
    void mainDrillEndHandler(const Event& event);
    void mainDrillStepDelayHandler();
    void stepDelayComplete();
    /// Whether a key of the running step armed the control.
    bool isLive(const DisplayObject& control) const;
    bool satisfies(const DisplayObject& control, const XmlDrillKey& key) const;
    void completeKey(const XmlDrillKey& key);
    /// The index of a key of the running step, if it is one.
    std::optional<std::size_t> indexOf(const XmlDrillKey& key) const;

    DrillContext& context_;
    PanelCommands& commands_;
    Rules rules_;
    AltitudeWatches watches_;
    Timer stepDelayTimer_;
    const XmlDrillSteps* step_ = nullptr;
    std::vector<bool> counted_;
    int pressKeyCount_ = 0;
    std::uint64_t run_ = 0;
    /// The controls that the step's keys, by index, have armed.
    std::vector<std::pair<std::size_t, QPointer<DisplayObject>>> live_;
    /// Every control ever armed, to be taken back at reset.
    std::vector<QPointer<DisplayObject>> armed_;
};

} // namespace a320
