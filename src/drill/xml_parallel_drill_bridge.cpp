#include "drill/xml_parallel_drill_bridge.h"

#include "drill/mcdu_link.h"
#include "drill/step_help.h"
#include "panels/panel_manager.h"

namespace a320 {

void XmlParallelGraphicControlBridge::mainDrillGraphicControlData(int position) {
    if (const auto* step = file_ ? recordAt(file_->graphicDrillSteps, position) : nullptr)
        graphics_.mainDrillScreenHandler(*step);
}

XmlParallelDrillBridge::XmlParallelDrillBridge(DrillContext& context, PanelCommands& commands,
                                               XmlParallelGraphicControlBridge& graphics, Flag flag)
    : context_(context), commands_(commands), graphics_(graphics), flag_(flag),
      actions_(context, commands, rules()) {}

ExpectedActions::Rules XmlParallelDrillBridge::rules() {
    const auto mcduCounter = [this](std::size_t key) {
        return [this, key, run = actions_.run()] {
            if (run == actions_.run())
                countMcduKey(key);
        };
    };
    return {.leavingEndsAction = false,
            .onStepComplete = [this] { advance(); },
            .mcduCounter = mcduCounter};
}

// The MCDU's key counts for this drill alone, as its other keys do, and takes the typed text
// when it completes the step, as the main drill's does.
void XmlParallelDrillBridge::countMcduKey(std::size_t key) {
    if (!actions_.countMcduKey(key))
        return;
    if (context_.mcdu)
        context_.mcdu->clearScratchPad();
    actions_.completeStep();
}

void XmlParallelDrillBridge::parallelDrillData(std::shared_ptr<const XmlParallelDrill> drill) {
    resetDrill();
    drill_ = std::move(drill);
}

void XmlParallelDrillBridge::updateMainDrillStepData(const XmlDrillSteps& mainStep) {
    if ((mainStep.*flag_)() && currentStepID_ == 0 && drill_ && !drill_->drillSteps.empty())
        executeMainDrillData(drill_->drillSteps.front());
}

void XmlParallelDrillBridge::resetDrill() {
    actions_.reset();
    drill_.reset();
    currentStepID_ = 0;
}

void XmlParallelDrillBridge::executeMainDrillData(const XmlDrillSteps& step) {
    const QString displayed = context_.displayedPanel();
    if (!displayed.isEmpty())
        lastOpenPanal_ = displayed;
    writeHelp(context_.deskChild<HelpBox>("helpBox"), step.help(), EmptyHelp::KeepFormer);
    commands_.initialiseDrillElements(step.getElements());
    actions_.beginStep(step);
    graphics_.mainDrillGraphicControlData(currentStepID_);
    // An MCDU screen leaves that panel open, unseen, in place of the trainee's. Arming an MCDU key
    // closes the panel on show, which may be the MCDU under the trainee's finger.
    const bool closedByMcduKey =
        !displayed.isEmpty() && context_.displayedPanel().isEmpty() && expectsMcduKey(step);
    if ((!context_.displayedPanel().isEmpty() || closedByMcduKey) && step.getFlightDeckEnable())
        context_.reopenPanel(lastOpenPanal_);
}

QString XmlParallelDrillBridge::seenPanel() const {
    const Panel* panel = context_.panels.getCurrentDisplayedPanel();
    return panel && panel->visible() ? panel->name() : QString();
}

bool XmlParallelDrillBridge::expectsMcduKey(const XmlDrillSteps& step) {
    return std::ranges::any_of(step.getKeys(), [](const XmlDrillKey& key) {
        return key.getPanel().toUpper() == PanelManager::FMGC && key.getConditionalType().isEmpty();
    });
}

void XmlParallelDrillBridge::advance() {
    // An MCDU screen opens that panel unseen, in place of the trainee's.
    const QString seen = seenPanel();
    graphics_.mainDrillGraphicControlData(currentStepID_);
    if (seenPanel() != seen)
        context_.reopenPanel(seen);
    const XmlDrillSteps* entry = recordAt(drill_->drillSteps, ++currentStepID_);
    if (!entry) {
        currentStepID_ = 0;
        return;
    }
    // The entry only says which step is next, counting from 1.
    if (const auto* step = recordAt(drill_->drillSteps, std::max(entry->stepNumber(), 0) - 1))
        executeMainDrillData(*step);
}

} // namespace a320
