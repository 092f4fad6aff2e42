/*
 * Drives a drill from step to step. mainDrillData starts at step 0; completed actions, the last
 * MCDU key or a click on Play lead to advance, which ends the running step and hands the next one
 * to executeMainDrillData. That method sets up panels, graphics, help and info boxes before it
 * begins the step's expected actions, and then offers the step to onStep. At the last step the
 * ECAM recall key can be armed, and clicking it jumps to a step that the drill names.
 */
#include "drill/xml_main_drill_bridge.h"

#include "drill/control_access.h"
#include "drill/mcdu_link.h"
#include "drill/step_help.h"
#include "drill/xml_graphic_control_bridge.h"
#include "mapping/object_control.h"
#include "panels/overview/flight_deck_panel_set.h"
#include "panels/pedestal/ecam_switching_panel.h"
#include "trainer/help_box.h"
#include "trainer/info_box.h"
#include "trainer/trainer_buttons.h"

#include <QScopedValueRollback>

namespace a320 {

XmlMainDrillBridge::XmlMainDrillBridge(DrillContext& context, PanelCommands& commands,
                                       XmlGraphicControlBridge& graphics)
    : context_(context), commands_(commands), graphics_(graphics),
      actions_(context, commands, rules()) {}

// Runs while actions_ is still being constructed, so actions_ may be read only inside the lambdas,
// which are called later. A counter remembers the run in which it was made and does nothing once
// actions_ is in another.
ExpectedActions::Rules XmlMainDrillBridge::rules() {
    const auto mcduCounter = [this](std::size_t key) {
        return [this, key, run = actions_.run()] {
            if (run == actions_.run())
                countMcduKey(key);
        };
    };
    return {.leavingEndsAction = true,
            .onStepComplete = [this] { advance(); },
            .mcduCounter = mcduCounter,
            .armPlay = [this] { armPlay(); }};
}

void XmlMainDrillBridge::mainDrillData(std::shared_ptr<const XmlMainDrill> drill) {
    // Checked before anything is reset, so an empty drill leaves the running one untouched.
    if (drill->drillSteps.empty())
        throw Error("the drill has no steps");
    if (xmlMainDrill_)
        resetDrill();
    xmlMainDrill_ = std::move(drill);
    currentStepID_ = 0;
    executeMainDrillData(xmlMainDrill_->drillSteps.front());
    loadVideo(xmlMainDrill_->getVideoName());
}

void XmlMainDrillBridge::resetDrill() {
    actions_.reset();
    disarmPlay();
    disarmRecall();
    if (context_.mcdu)
        context_.mcdu->resetDrill();
    xmlMainDrill_.reset();
    currentStepID_ = 1;
    commands_.currentOpenPanal.clear();
}

void XmlMainDrillBridge::countMcduKey(std::optional<std::size_t> key) {
    if (!(key ? actions_.countMcduKey(*key) : actions_.countKey(key)))
        return;
    if (context_.mcdu)
        context_.mcdu->clearScratchPad();
    advance();
}

void XmlMainDrillBridge::advance() {
    actions_.endStep();
    // With three steps, completing step 2 moves currentStepID_ to 3 and runs nothing; a further
    // call stops here, so the index stays at 3.
    if (!xmlMainDrill_ || !recordAt(xmlMainDrill_->drillSteps, currentStepID_))
        return;
    if (const XmlDrillSteps* step = recordAt(xmlMainDrill_->drillSteps, ++currentStepID_))
        executeMainDrillData(*step);
}

void XmlMainDrillBridge::executeMainDrillData(const XmlDrillSteps& step) {
    const QScopedValueRollback starting(commands_.startingStep, true);
    actions_.endStep();
    // Comes before beginStep, so that a Play key armed for the new step is not withdrawn with the
    // old one.
    withdrawPlay();
    auto& helpBox = context_.deskChild<HelpBox>("helpBox");
    if (helpBox.helpPin().HelpPinButtonState() == HelpPinButton::OFF)
        helpBox.hide();
    // Noted before the handlers below open the ECAM switching panel and close it again.
    commands_.lastOpenPanal = context_.displayedPanel();
    context_.deskChild<FlightDeckPanelSet>("mcFlightDeckPanelSet")
        .setEnabled(step.getFlightDeckEnable());

    const int stepId = step.stepNumber();
    mainDrillRecallHandler(stepId);
    // Graphic control applies its step 0 itself, when its file arrives.
    if (stepId > 0)
        graphics_.mainDrillGraphicControlData(stepId);
    initVideoState(step.getVideoStatus(), ObjectControl::toSeconds(step.getVideoDelayStatus()));
    configureInopEcamSwitching(step.getInopEcamSwitching());
    mainDrillHelpboxHandler(step);
    mainDrillInfoboxHandler(step);
    commands_.initialiseDrillElements(step.getElements());
    actions_.beginStep(step);
    onStep(step);

    // Reaching the ECAM control panel has closed the one that the trainee was working on.
    if (context_.displayedPanel().isEmpty() && step.getFlightDeckEnable())
        context_.reopenPanel(commands_.lastOpenPanal);
}

void XmlMainDrillBridge::mainDrillRecallHandler(int stepId) {
    // The key is armed only at the step whose own number equals the last index, 7 in a drill of
    // eight steps.
    const auto lastStep = std::ssize(xmlMainDrill_->drillSteps) - 1;
    if (stepId != lastStep || xmlMainDrill_->getRecallSteps().empty())
        return;
    armedRecall_ = context_.panels.openPanel(PanelManager::ECAM_SWITCHING, false).findChild("rcl");
    if (armedRecall_) {
        armedRecall_->on(Pointer::Click, this, &XmlMainDrillBridge::recallEventHandler);
        ControlAccess::unlock(*armedRecall_);
    }
    context_.panels.closePanel();
}

void XmlMainDrillBridge::recallEventHandler() {
    // Disarming first makes one click give one recall. The key is armed anew if the drill reaches
    // its last step again.
    disarmRecall();
    const XmlDrillRecallSteps& recall = xmlMainDrill_->getRecallSteps().front();
    const int index = toInt(toNumber(recall.getStep()));
    if (const XmlDrillSteps* step = recordAt(xmlMainDrill_->drillSteps, index)) {
        currentStepID_ = index;
        // Set before the step is executed, because graphic control takes the flag during that
        // call. An index outside the drill changes nothing.
        graphics_.recallStatus = recall.getGraphicControlStep().toUpper() == u"RECALL";
        executeMainDrillData(*step);
    }
}

void XmlMainDrillBridge::disarmRecall() {
    if (DisplayObject* key = std::exchange(armedRecall_, nullptr)) {
        key->off(this);
        ControlAccess::lock(*key);
    }
}

void XmlMainDrillBridge::configureInopEcamSwitching(bool inoperative) {
    // The panel is opened only to reach it, then closed. Each step passes its own value, which
    // replaces that of the step before.
    Panel& panel = context_.panels.openPanel(PanelManager::ECAM_SWITCHING, false);
    dynamic_cast<EcamSwitchingPanel&>(panel).panelInopStatus(inoperative);
    context_.panels.closePanel();
}

void XmlMainDrillBridge::mainDrillHelpboxHandler(const XmlDrillSteps& step) {
    const XmlDrillHelp help = step.help();
    auto& helpBox = context_.deskChild<HelpBox>("helpBox");
    context_.deskChild<HelpButton>("helpBtn").helpStatus(help.getHelpStatus());
    helpBox.helpStatus(help.getHelpStatus());
    writeHelp(helpBox, help, EmptyHelp::Hide);
}

void XmlMainDrillBridge::mainDrillInfoboxHandler(const XmlDrillSteps& step) {
    for (const QString type : {"1", "2"}) {
        auto& box = context_.deskChild<InfoBox>("infoBox" + type);
        // A box shows only if the step has an info of its type. Of two infos with the same type,
        // the later one's frame and text are set last.
        box.hide();
        for (const XmlDrillInfo& info : step.getInfoBox()) {
            if (info.getInfoType() != type)
                continue;
            box.show();
            box.initInfoFrame(toInt(toNumber(info.getInfoFrame())));
            box.initInfoText(info.getInfoText());
        }
    }
}

void XmlMainDrillBridge::armPlay() {
    auto& play = context_.deskChild<PlayButton>("btnPlay");
    // The desk offers Play for the start of the drill; a later step's Play key offers it again.
    if (currentStepID_ > 0 && !play.visible())
        play.initialise();
    armedPlay_ = &play;
    armedPlay_->on(Pointer::Click, this, &XmlMainDrillBridge::onDrillStartHandler);
}

// Play starts the drill, or answers a step's Play key. Once the step that offered it is left, by a
// delay, the MCDU or the recall, it goes as a click would have taken it, and Restart comes.
void XmlMainDrillBridge::withdrawPlay() {
    auto& play = context_.deskChild<PlayButton>("btnPlay");
    // A Play button still visible past step 0 is withdrawn even when it is not armed; at step 0 an
    // unarmed one stays on offer.
    if (!armedPlay_ && (currentStepID_ == 0 || !play.visible()))
        return;
    disarmPlay();
    play.withhold();
    context_.deskChild<RestartButton>("btnRestart").initialise();
}

void XmlMainDrillBridge::onDrillStartHandler() {
    // Disarmed before advancing, so that withdrawPlay in the next step does not take the clicked
    // button for one still waiting.
    disarmPlay();
    advance();
}

void XmlMainDrillBridge::disarmPlay() {
    if (DisplayObject* button = std::exchange(armedPlay_, nullptr))
        button->off(this);
}

} // namespace a320
