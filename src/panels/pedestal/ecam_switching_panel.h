#pragma once

#include "controls/push_button.h"
#include "panels/panel.h"

namespace a320 {

/// The ECAM control panel, whose keys choose what the system display shows.
///
/// While a key is held the two ECAM pictures change places in depth, so that with one screen
/// failed the system page shows for as long. Its inoperative mode outlasts a reset; what the
/// trainee chose on it does not.
class EcamSwitchingPanel : public Panel {
public:
    explicit EcamSwitchingPanel(PanelContext& context);

    void configureControls() override;
    void onCreate() override;

    /// An inoperative panel's page keys select nothing, and only then does ALL work.
    void panelInopStatus(bool inoperative);

    /// Whether the key is the trainee's to press when no drill asks for it: the page keys and STS
    /// always, ALL while the panel is inoperative.
    bool freeAtRest(const DisplayObject& key) const;
    /// Whether a press on the key does what it is for: a page key selects nothing while the panel
    /// is inoperative.
    bool answers(const DisplayObject& key) const;

    /// The key whose page the trainee has chosen, if any.
    EcpButton* curSelEcpButton() const { return curSelEcpButton_; }
    /// Unlights that key and forgets it.
    void dropCurrentKey();

    /// Only drills give it a meaning.
    PushButton& rcl() const { return child<PushButton>("rcl"); }

private:
    using Handler = void (EcamSwitchingPanel::*)(const Event&);

    /// Gives the system display back to the drill, lets go of a held key and starts STS and ALL
    /// from their first page again.
    void forgetTraineesChoice();
    void listenTo(PushButton& key, Handler press, Handler release);
    void beginHold(const Event& press);
    bool endHold(const Event& release);
    void userSelect(const QString& pageId);

    void onPageKeyDown(const Event& event);
    void onPageKeyUp(const Event& event);
    void onStsDown(const Event& event);
    void onStsUp(const Event& event);
    void showNextStatusPage();
    void onAllDown(const Event& event);
    void onAllTimer();
    void onAllUp(const Event& event);

    bool inoperative_ = false;
    bool pageKeysArmed_ = true;
    bool allArmed_ = true;
    EcpButton* curSelEcpButton_ = nullptr;
    const QObject* heldKey_ = nullptr;

    /// A page key has been pressed since STS last took over from one.
    bool isSetUserScreen_ = true;
    /// Where STS leads after the two status pages; empty until its first press.
    QString pageAfterStatus_;
    int stsButtonCount_ = 0;
    Timer stsTimer_;

    /// The next page of the ALL cycle, which goes on where the last hold left it.
    std::size_t count_ = 0;
    /// The system page that was shown when ALL was pressed; empty for any other display.
    QString defaultSelectedPanel_;
    Timer allTimer_;
};

} // namespace a320
