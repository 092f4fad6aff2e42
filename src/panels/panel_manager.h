#pragma once

#include "panels/panel.h"

#include <map>

namespace a320 {

/// Creates the cockpit panels on first use, keeps them across flight desks, and shows one at a
/// time. Sends EVENT_PANEL_OPENING, and EVENT_PANEL_CLOSED whenever a panel has closed, by itself
/// or not.
class PanelManager : public EventDispatcher {
public:
    static constexpr auto ACP_RMP_1 = "ACP_RMP_1";
    static constexpr auto ACP_RMP_2 = "ACP_RMP_2";
    static constexpr auto ACP_RMP_3 = "ACP_RMP_3";
    static constexpr auto ADIRS = "ADIRS";
    static constexpr auto AIR_COND = "AIR_COND";
    static constexpr auto ATTENTION_GETTERS = "ATTENTION_GETTERS";
    static constexpr auto AUDIO_SWITCHING = "AUDIO_SWITCHING";
    static constexpr auto CALLS = "CALLS";
    static constexpr auto CAPT_EFIS = "CAPT_EFIS";
    static constexpr auto CARGO_SMOKE = "CARGO_SMOKE";
    static constexpr auto CLOCK = "CLOCK";
    static constexpr auto ECAM_SWITCHING = "ECAM_SWITCHING";
    static constexpr auto EIS_SWITCHING = "EIS_SWITCHING";
    static constexpr auto ELEC = "ELEC";
    static constexpr auto EMER_ELEC = "EMER_ELEC";
    static constexpr auto ENG = "ENG";
    static constexpr auto ENG_MASTER_SWITCHES = "ENG_MASTER_SWITCHES";
    static constexpr auto EVAC = "EVAC";
    static constexpr auto FCU = "FCU";
    static constexpr auto FIRE = "FIRE";
    static constexpr auto FLAP_LEVER = "FLAP_LEVER";
    static constexpr auto FLT_CTL_1 = "FLT_CTL_1";
    static constexpr auto FLT_CTL_2 = "FLT_CTL_2";
    static constexpr auto FO_EFIS = "FO_EFIS";
    static constexpr auto FUEL = "FUEL";
    static constexpr auto FMGC = "FMGC";
    static constexpr auto GEAR_IND_TERR = "GEAR_IND_TERR";
    static constexpr auto GEAR_LEVER = "GEAR_LEVER";
    static constexpr auto GPWS = "GPWS";
    static constexpr auto HYD = "HYD";
    static constexpr auto LIGHTING_1 = "LIGHTING_1";
    static constexpr auto LIGHTING_2 = "LIGHTING_2";
    static constexpr auto OXYGEN = "OXYGEN";
    static constexpr auto PARK_BRAKE = "PARK_BRAKE";
    static constexpr auto RAIN_1 = "RAIN_1";
    static constexpr auto RAIN_2 = "RAIN_2";
    static constexpr auto RCDR = "RCDR";
    static constexpr auto RUDDER_TRIM = "RUDDER_TRIM";
    static constexpr auto SERVICES = "SERVICES";
    static constexpr auto SPEED_BRAKES = "SPEED_BRAKES";
    static constexpr auto THRUST_LEVERS = "THRUST_LEVERS";
    static constexpr auto TRANSPONDER = "TRANSPONDER";
    static constexpr auto VENTILATION = "VENTILATION";
    static constexpr auto WX_RADAR = "WX_RADAR";

    static constexpr EventType EVENT_PANEL_OPENING = "EVENT_PANEL_OPENING";
    static constexpr EventType EVENT_PANEL_CLOSED = "EVENT_PANEL_CLOSED";

    /// Whether the overview picture has a hotspot by which the trainee opens the panel.
    static bool hasHotspot(const QString& id);

    using Factory = std::function<std::unique_ptr<Panel>()>;

    explicit PanelManager(PanelContext& context);

    /// For a panel whose class lives in a later layer: the MCDU.
    void registerPanel(const QString& id, Factory factory);

    void initialise(Sprite& flightDesk);

    static QStringList panelIds();
    /// Where a panel's origin lies on the flight desk.
    static QPointF positionOf(const QString& id);

    /// Closes the open panel and opens this one, which with `visible` false stays unseen.
    Panel& openPanel(const QString& id, bool visible = true);
    void closePanel();
    /// A panel that has closed itself is still the open one.
    Panel* getCurrentDisplayedPanel() const { return currentDisplayedPanel_; }

    /// Whether the latest press was on a panel's close button.
    bool pressClosedPanel() const { return pressClosedPanel_; }

    void resetAllPanels();
    /// Has every panel made anew at its next opening. The old ones live on, as rows point at them.
    void deleteCache() { createdPanels_.clear(); }
    const std::map<QString, Panel*>& createdPanels() const { return createdPanels_; }

    /// A panel that has been created, if it is of that kind.
    template <typename T = Panel>
    T* find(const QString& id) const {
        const auto found = createdPanels_.find(id);
        return found == createdPanels_.end() ? nullptr : dynamic_cast<T*>(found->second);
    }

    /// Adds a copy of a panel at rest that is only to be looked at. See Panel::configureControls.
    Panel& addPicture(Sprite& holder, const QString& id);

private:
    Panel* createPanel(const QString& id);
    void onPanelClosing();
    void onMouseDownStage(const PointerEvent& event);
    bool pressKeepsPanelOpen(const PointerEvent& event) const;

    std::map<QString, Factory> factories_;
    /// Owns every panel ever created.
    QObject panels_;
    std::map<QString, Panel*> createdPanels_;
    Panel* currentDisplayedPanel_ = nullptr;
    QPointer<Sprite> theStage_;
    QPointer<Clip> mcGuide_;
    bool panelClosingSelf_ = true;
    bool pressClosedPanel_ = false;
};

} // namespace a320
