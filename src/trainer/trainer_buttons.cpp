#include "trainer/trainer_buttons.h"

#include "trainer/drawings/overlay.h"

namespace a320 {

PlayButton::PlayButton() {
    drawPlayButton(*this);
}

void PlayButton::initialise() {
    show();
    setTakesPointer(true);
    gotoAndPlay(1);
}

void PlayButton::withhold() {
    setTakesPointer(false);
    hide();
    stop();
}

void PlayButton::onMouseOver() {
    gotoAndStop(1);
}

void PlayButton::onMouseOut() {
    if (takesPointer())
        play();
}

void PlayButton::onClick() {
    withhold();
}

RestartButton::RestartButton() {
    drawTrainerButton(*this, "Restart");
    hide();
}

void RestartButton::initialise() {
    show();
    setTakesPointer(true);
}

void RestartButton::disable() {
    hide();
    setTakesPointer(false);
}

MainCloseButton::MainCloseButton() {
    drawTrainerButton(*this, "Close");
    setMcBackground(child("bg"));
}

MoreInfoButton::MoreInfoButton() {
    drawTrainerButton(*this, "More info");
    setMcBackground(child("bg"));
}

HelpButton::HelpButton() {
    drawHelpButton(*this);
    setMcBackground(child("bg"));
}

HelpPinButton::HelpPinButton() {
    drawHelpPin(*this);
}

} // namespace a320
