#pragma once

#include "controls/push_button.h"
#include "platform/sound.h"

namespace a320 {

/// MASTER WARN blinks and sounds until it is pressed; MASTER CAUT lights and chimes once.
class MasterCautionWarningButton : public PushButton, public ISystemCommand, public ISystemSound {
public:
    enum AlertType { MASTER_WARNING, MASTER_CAUTION };
    static constexpr auto SINGLE_CHIME = "SINGLE_CHIME";
    static constexpr auto CONTINUOUS_CHIME = "CONTINUOUS_CHIME";
    static constexpr auto CAVALRY_CHARGE = "CAVALRY_CHARGE";

    explicit MasterCautionWarningButton(ControlContext& context);

    /// Silent and out.
    void returnToStart() override;

    void setAlertType(AlertType type);
    /// An alert starts only once a sound has been chosen, and stopping it forgets the sound.
    void showAlert(bool on);

    void setSystemCommand(bool on) override { showAlert(on); }
    /// Starts the alert. A name that is not known keeps the sound chosen before.
    void setSystemSound(const QString& name) override;

protected:
    void onMouseDown(const PointerEvent& event) override;
    void onMouseUp() override;

private:
    void silence();
    void blink();
    void colourLegends(Colour colour);

    std::optional<AlertType> alertType_;
    Colour alertColour_ = 0;
    const Sound* sound_ = nullptr;
    Timer blinkTimer_;
    std::shared_ptr<SoundPlayer::Playback> playback_;
};

} // namespace a320
