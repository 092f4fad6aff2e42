/*
 * Draws the trainer's buttons and switches them between offered and withdrawn. Play and Restart
 * change visibility and pointer response together, while the help button mirrors the visibility of
 * the box it follows.
 */
#include "trainer/trainer_buttons.h"

#include "platform/clock.h"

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

// withhold() turns the pointer off before it stops the glow, so a pointer that leaves after the
// click does not start the hidden button playing again.
void PlayButton::onMouseOut() {
    if (takesPointer())
        play();
}

void PlayButton::onClick() {
    withhold();
}

RestartButton::RestartButton() {
    drawRestartButton(*this);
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
    drawCloseButton(*this);
    setMcBackground(child("bg"));
}

MoreInfoButton::MoreInfoButton() {
    drawTrainerButton(*this, "More info");
    setMcBackground(child("bg"));
}

HelpButton::HelpButton() {
    drawHelpButton(*this);
    setMcBackground(child("bg"));
    // The panel manager shows or hides the box on the press, after the button's own listeners.
    on(Pointer::Down, this,
       [this] { Clock::instance().after(0, *this, [this] { showBoxState(); }); });
}

void HelpButton::helpStatus(bool complete) {
    gotoAndStop(complete ? 2 : 1);
    showBoxState();
}

void HelpButton::follow(const DisplayObject& box) {
    box_ = &box;
    showBoxState();
}

// With no box yet, or one already destroyed, the pointer is null and the mark stays hidden.
void HelpButton::showBoxState() {
    child("mcOpen").setVisible(box_ && box_->visible());
}

HelpPinButton::HelpPinButton() {
    drawHelpPin(*this);
}

} // namespace a320
