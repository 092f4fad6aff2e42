/*
 * Runs the alert of a master button, joining its legends, a blink timer and a sound.
 * setAlertType() fixes the colour and wording and leaves the alert off; setSystemSound() then
 * picks the sound and starts it. A warning blinks and repeats its sound, while a caution stays lit
 * and plays once. A press darkens the legends, and stops the sound too if they were blinking.
 */
#include "controls/master_button.h"

#include "controls/chimes.h"
#include "controls/drawings/buttons.h"
#include "core/colours.h"

namespace a320 {
namespace {

constexpr double blinkSeconds = 0.5;
constexpr int warningRepeats = 9999;
constexpr double legendSpacing = -1;

constexpr std::pair<const char*, const Sound*> sounds[] = {
    {MasterCautionWarningButton::SINGLE_CHIME, &MasterCautionSound},
    {MasterCautionWarningButton::CONTINUOUS_CHIME, &MasterWarningSound1},
    {MasterCautionWarningButton::CAVALRY_CHARGE, &MasterWarningSound2},
};

} // namespace

MasterCautionWarningButton::MasterCautionWarningButton(ControlContext& context)
    : PushButton(context, drawMasterButton),
      blinkTimer_(blinkSeconds, Timer::Repeating, [this] { blink(); }) {
    textField1_ = &child<TextField>("mcwTxt1");
    textField2_ = &child<TextField>("mcwTxt2");
}

void MasterCautionWarningButton::returnToStart() {
    PushButton::returnToStart();
    showAlert(false);
}

void MasterCautionWarningButton::setAlertType(AlertType type) {
    alertType_ = type;
    alertColour_ = type == MASTER_WARNING ? Colours::RED : Colours::AMBER;
    setText1("MASTER", alertColour_);
    setText2(type == MASTER_WARNING ? "WARN" : "CAUT", alertColour_);
    // This also forgets the sound, so the type has to be set before the sound.
    showAlert(false);
}

void MasterCautionWarningButton::setSystemSound(const QString& name) {
    for (const auto& [known, sound] : sounds)
        if (name.toUpper() == known)
            sound_ = sound;
    showAlert(true);
}

void MasterCautionWarningButton::showAlert(bool on) {
    // A start without a sound is treated as a stop. With a sound but no alert type, neither branch
    // below applies and nothing starts.
    if (!on || !sound_) {
        silence();
        colourLegends(unlitLegend);
        sound_ = nullptr;
    } else if (alertType_ == MASTER_WARNING) {
        // The legends are left to blink(), which lights them on a tick that finds them unlit.
        blinkTimer_.start();
        playback_ = context().sounds.play(*sound_, warningRepeats);
    } else if (alertType_ == MASTER_CAUTION) {
        colourLegends(alertColour_);
        playback_ = context().sounds.play(*sound_);
    }
}

void MasterCautionWarningButton::onMouseDown(const PointerEvent& event) {
    PushButton::onMouseDown(event);
    // A caution does not blink, so its chime rings out.
    if (blinkTimer_.running())
        silence();
    colourLegends(unlitLegend);
}

void MasterCautionWarningButton::onMouseUp() {
    PushButton::onMouseUp();
    colourLegends(unlitLegend);
}

void MasterCautionWarningButton::silence() {
    // The legends keep the colour of the last blink, so callers recolour them afterwards.
    playback_.reset();
    blinkTimer_.stop();
}

void MasterCautionWarningButton::blink() {
    // The first legend's colour serves as the blink state for both, which keeps them in step.
    colourLegends(textField1_->colour() == alertColour_ ? unlitLegend : alertColour_);
}

void MasterCautionWarningButton::colourLegends(Colour colour) {
    for (TextField* legend : {textField1_, textField2_})
        CoreHelper::setTextColour(*legend, colour, legendSpacing);
}

} // namespace a320
