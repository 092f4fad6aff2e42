/*
 * Shows the alert of one master button at a time and closes the panel a second after that button
 * is pressed. setAlertState() keeps the state that onPress() later compares with the pressed
 * button. Opening the panel clears it, so a state has to be set after onCreate().
 */
#include "panels/glareshield/attention_getters_panel.h"

#include "controls/master_button.h"

namespace a320 {
namespace {

constexpr double closeSeconds = 1;

} // namespace

AttentionGettersPanel::AttentionGettersPanel(PanelContext& context)
    : Panel(context), closeTimer_(closeSeconds, Timer::Once, [this] { onClose(); }) {
    drawAttentionGettersPanel(*this);
}

void AttentionGettersPanel::configureControls() {
    warning().setAlertType(MasterCautionWarningButton::MASTER_WARNING);
    caution().setAlertType(MasterCautionWarningButton::MASTER_CAUTION);
    for (MasterCautionWarningButton* button : {&warning(), &caution()})
        button->on(Pointer::Down, this, &AttentionGettersPanel::onPress);
}

void AttentionGettersPanel::onCreate() {
    closeTimer_.stop();
    alertState_.clear();
    Panel::onCreate();
}

void AttentionGettersPanel::setAlertState(const QString& state) {
    alertState_ = state;
    if (state != NORMAL && state != LEVEL_2 && state != LEVEL_3)
        return;
    // Both are set on each change, so a warning replaces a caution and NORMAL ends either.
    caution().showAlert(state == LEVEL_2);
    warning().showAlert(state == LEVEL_3);
}

MasterCautionWarningButton& AttentionGettersPanel::warning() const {
    return child<MasterCautionWarningButton>("master_warn");
}

MasterCautionWarningButton& AttentionGettersPanel::caution() const {
    return child<MasterCautionWarningButton>("master_caut");
}

void AttentionGettersPanel::onPress(const Event& event) {
    const bool isWarning = event.currentTargetAs<MasterCautionWarningButton>() == &warning();
    // In LEVEL_2 only the caution button starts the timer. With no state set neither does, so
    // presses during a drill leave the panel open.
    if (alertState_ == (isWarning ? LEVEL_3 : LEVEL_2))
        closeTimer_.start();
}

} // namespace a320
