#include "drill/expected_actions.h"

#include "drill/control_access.h"
#include "drill/mcdu_link.h"
#include "panels/panel_manager.h"

namespace a320 {

ExpectedActions::ExpectedActions(DrillContext& context, PanelCommands& commands, Rules rules)
    : context_(context), commands_(commands), rules_(std::move(rules)),
      watches_(context,
               [this](const XmlDrillKey& key) {
                   if (const auto index = indexOf(key))
                       keyEventInitialize(*index);
               }),
      stepDelayTimer_(0, Timer::Once, [this] { stepDelayComplete(); }) {
    commands_.liveKeys.add(*this);
}

ExpectedActions::~ExpectedActions() {
    commands_.liveKeys.remove(*this);
}

void ExpectedActions::beginStep(const XmlDrillSteps& step) {
    endStep();
    step_ = &step;
    counted_.resize(step.getKeys().size());
    mainDrillKeyHandler();
    mainDrillStepDelayHandler();
}

void ExpectedActions::endStep() {
    stepDelayTimer_.stop();
    // A conditional key whose altitude comes later belongs to no step then.
    watches_.clear();
    step_ = nullptr;
    counted_.clear();
    pressKeyCount_ = 0;
    ++run_;
    // A control of the step left behind would move a later step on, or Play, or another drill.
    for (const auto& [key, control] : std::exchange(live_, {})) {
        if (control) {
            control->off(this);
            commands_.liveKeys.settle(*control);
        }
    }
}

bool ExpectedActions::awaits(const DisplayObject& control) const {
    return std::ranges::any_of(
        live_, [&](const auto& arm) { return arm.second == &control && !counted_[arm.first]; });
}

std::vector<DisplayObject*> ExpectedActions::awaited() const {
    std::vector<DisplayObject*> controls;
    for (const auto& [key, control] : live_)
        if (control && !counted_[key])
            controls.push_back(control);
    return controls;
}

std::optional<std::size_t> ExpectedActions::indexOf(const XmlDrillKey& key) const {
    if (!step_)
        return std::nullopt;
    const std::vector<XmlDrillKey>& keys = step_->getKeys();
    for (std::size_t index = 0; index < keys.size(); ++index)
        if (&keys[index] == &key)
            return index;
    return std::nullopt;
}

void ExpectedActions::reset() {
    endStep();
    for (DisplayObject* control : std::exchange(armed_, {})) {
        if (control) {
            control->off(this);
            ControlAccess::withdraw(*control);
        }
    }
}

void ExpectedActions::mainDrillKeyHandler() {
    for (std::size_t index = 0; index < counted_.size(); ++index) {
        const XmlDrillKey& key = step_->getKeys()[index];
        const QString panelId = key.getPanel().toUpper();
        const QString type = key.getConditionalType().toUpper();
        if (panelId == u"PLAY" && rules_.armPlay) {
            rules_.armPlay();
            return;
        }
        if (type == u"CONDITIONAL") {
            watches_.watch(key);
        } else if (type.isEmpty() && panelId == PanelManager::FMGC) {
            mcduKeyHandler(key, index);
        } else if (type.isEmpty() || type == u"OPTIONAL") {
            keyEventInitialize(index);
        }
    }
}

void ExpectedActions::mcduKeyHandler(const XmlDrillKey& key, std::size_t index) {
    if (!context_.mcdu)
        return;
    const auto pending = [this, index, run = run_] { return run == run_ && !counted_[index]; };
    // A key that the MCDU hands back is this drill's to judge, whichever drill this is.
    if (!context_.mcdu->drillKeyHandler(key, {this, run_, pending}, rules_.mcduCounter(index)))
        keyEventInitialize(index);
}

bool ExpectedActions::countMcduKey(std::size_t key) {
    if (!step_)
        return false;
    const bool delayed = stepDelayTimer_.running();
    if (delayed && !step_->getDelayForce()) {
        stepDelayComplete();
        return false;
    }
    return countKey(key) && !delayed;
}

void ExpectedActions::keyEventInitialize(std::size_t key) {
    const XmlDrillKey& expected = step_->getKeys()[key];
    for (DisplayObject* control :
         commands_.controlsNamed(expected.getPanel().toUpper(), expected.getElement()))
        mainDrillKeyFunction(*control, key);
    commands_.liveKeys.onArmed();
}

void ExpectedActions::mainDrillKeyFunction(DisplayObject& control, std::size_t key) {
    const bool armedAlready = std::ranges::any_of(
        live_, [&](const auto& arm) { return arm.first == key && arm.second == &control; });
    if (armedAlready)
        return;
    live_.emplace_back(key, &control);
    ControlAccess::unlock(control);
    if (!ControlAccess::confirmsItself(control))
        control.on(Pointer::Down, this, &ExpectedActions::mainDrillStartHandler);
    if (const auto signal = ControlAccess::endOfAction(control))
        control.on(*signal, this, &ExpectedActions::mainDrillEndHandler);
    if (!CoreHelper::findInArray(armed_, &control))
        armed_.emplace_back(&control);
}

void ExpectedActions::mainDrillStartHandler(const Event& press) {
    auto& control = *press.currentTargetAs<DisplayObject>();
    // A press that does nothing on the flight deck is no action of the trainee. A knob counts
    // while it is pressed, so the step may have been left within this very press: its release
    // then belongs to no step.
    if (!ControlAccess::answers(control) || !isLive(control))
        return;
    control.off(Pointer::Down, this);
    control.on(Pointer::Up, this, &ExpectedActions::mainDrillEndHandler);
    if (rules_.leavingEndsAction)
        control.on(Pointer::Out, this, &ExpectedActions::mainDrillEndHandler);
}

void ExpectedActions::mainDrillEndHandler(const Event& event) {
    if (commands_.settingControl())
        return;
    auto& control = *event.currentTargetAs<DisplayObject>();
    control.off(Pointer::Out, this);
    if (!step_ || !ControlAccess::answers(control) || !isLive(control))
        return;
    const bool delayed = stepDelayTimer_.running();
    if (delayed && !step_->getDelayForce()) {
        stepDelayComplete();
        return;
    }
    for (std::size_t index = 0; index < counted_.size(); ++index) {
        if (const XmlDrillKey& key = step_->getKeys()[index]; satisfies(control, key)) {
            countKey(index);
            completeKey(key);
        }
    }
    if (!delayed && pressKeyCount_ >= numDrillKeys())
        completeStep();
}

bool ExpectedActions::isLive(const DisplayObject& control) const {
    return std::ranges::any_of(live_, [&](const auto& arm) { return arm.second == &control; });
}

bool ExpectedActions::satisfies(const DisplayObject& control, const XmlDrillKey& key) const {
    const MappingEntry* entry = context_.tables.PANEL_OBJECT_MAPPING.find(control.parent()->name());
    const QString name = key.getElement();
    return entry && std::ranges::any_of(entry->elements, [&](const MappingRow& row) {
               if (row.xmlData.name != name || row.sceneData.name != control.name())
                   return false;
               return row.xmlData.property.contains(
                          ControllablePanelObjectMapping::STATE_CHANGED) ||
                      ControlAccess::isAt(control, key.getPosition().toUpper());
           });
}

bool ExpectedActions::countKey(std::optional<std::size_t> key) {
    if (!step_ || (key && counted_[*key]))
        return false;
    if (key)
        counted_[*key] = true;
    return ++pressKeyCount_ == numDrillKeys();
}

// The key is counted by now, so its controls stay with the trainee only for the keys that still
// wait for them, of this runner or another; this runner hears no more from those it is done with.
// The trainee's panel stays on screen: the held panel comes back only when a step starts.
void ExpectedActions::completeKey(const XmlDrillKey& key) {
    const NamedTexts response{{"system-response", key.getSystemResponse()}};
    for (DisplayObject* control :
         commands_.mainDrillElementInitialise(key.getPanel().toUpper(), key.getElement(), response))
        if (!awaits(*control))
            control->off(this);
}

void ExpectedActions::mainDrillStepDelayHandler() {
    if (const double delay = step_->getDelay(); delay > 0) {
        stepDelayTimer_.setInterval(delay);
        stepDelayTimer_.start();
    }
}

void ExpectedActions::stepDelayComplete() {
    // The delay counts the MCDU keys that still waited for a text, which take it as a press does.
    bool textWaited = false;
    for (std::size_t index = 0; index < counted_.size(); ++index) {
        const XmlDrillKey& key = step_->getKeys()[index];
        textWaited |= !counted_[index] && key.getPanel().toUpper() == PanelManager::FMGC &&
                      !key.getScratchPad().value_or("").isEmpty();
    }
    std::fill(counted_.begin(), counted_.end(), true);
    for (const XmlDrillKey& key : step_->getKeys())
        completeKey(key);
    endStep();
    if (textWaited && context_.mcdu)
        context_.mcdu->clearScratchPad();
    rules_.onStepComplete();
}

void ExpectedActions::completeStep() {
    endStep();
    rules_.onStepComplete();
}

} // namespace a320
