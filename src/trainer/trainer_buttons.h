#pragma once

#include "trainer/control_button.h"

namespace a320 {

/// Glows until it is clicked, then hides.
class PlayButton : public ControlButton {
public:
    PlayButton();
    void initialise();
    /// Hidden until it is offered again.
    void withhold();

private:
    void onMouseOver() override;
    void onMouseOut() override;
    void onClick() override;
};

class RestartButton : public ControlButton {
public:
    RestartButton();
    void initialise();
    void disable();
};

class MainCloseButton : public ControlButton {
public:
    MainCloseButton();
};

class MoreInfoButton : public ControlButton {
public:
    MoreInfoButton();
};

/// The panel manager toggles the help box when this is pressed. The button shows whether the box
/// is open.
class HelpButton : public ControlButton {
public:
    HelpButton();
    void helpStatus(bool complete);
    /// The help box whose state the button shows.
    void follow(const DisplayObject& box);

private:
    void showBoxState();

    QPointer<const DisplayObject> box_;
};

/// While it is on, the help box stays open from step to step.
class HelpPinButton : public ControlButton {
public:
    static inline const QString OFF = QStringLiteral("OFF");
    static inline const QString ON = QStringLiteral("ON");

    HelpPinButton();

    QString HelpPinButtonState() const { return currentFrame() == 1 ? OFF : ON; }
    void setHelpPinButtonState(const QString& state) { helpPinStatus(state != OFF); }
    void helpPinStatus(bool pinned) { gotoAndStop(pinned ? 2 : 1); }

private:
    void onClick() override { setHelpPinButtonState(currentFrame() == 1 ? ON : OFF); }
};

} // namespace a320
