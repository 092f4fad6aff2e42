#pragma once

#include "panels/set_up.h"

namespace a320 {

void drawSwitchingPanel(Panel& panel);
void setUpSwitchingPanel(Panel& panel);
using DmcSwitchingPanel = ConfiguredPanel<drawSwitchingPanel, setUpSwitchingPanel>;

void drawEngMasterPanel(Panel& panel);
void setUpEngMasterPanel(Panel& panel);
using EngMasterSwitchesPanel = ConfiguredPanel<drawEngMasterPanel, setUpEngMasterPanel>;

void drawLighting1Panel(Panel& panel);
void setUpLighting1Panel(Panel& panel);
using Lighting1Panel = ConfiguredPanel<drawLighting1Panel, setUpLighting1Panel>;

void drawLighting2Panel(Panel& panel);
void setUpLighting2Panel(Panel& panel);
using Lighting2Panel = ConfiguredPanel<drawLighting2Panel, setUpLighting2Panel>;

void drawRudderTrimPanel(Panel& panel);
void setUpRudderTrimPanel(Panel& panel);
using RudderTrimPanel = ConfiguredPanel<drawRudderTrimPanel, setUpRudderTrimPanel>;

void drawTransponderPanel(Panel& panel);
void setUpTransponderPanel(Panel& panel);
using TransponderPanel = ConfiguredPanel<drawTransponderPanel, setUpTransponderPanel>;

/// The instance names of the transponder's keys, row by row.
inline constexpr const char* transponderKeys[] = {"key1", "key2", "key3", "key4",  "key5",
                                                  "key6", "key7", "key0", "keyCLR"};

void drawFlapLeverPanel(Panel& panel);
using FlapLeverPanel = ConfiguredPanel<drawFlapLeverPanel>;

void drawParkBrakePanel(Panel& panel);
using ParkBrakePanel = ConfiguredPanel<drawParkBrakePanel>;

void drawSpeedBrakesPanel(Panel& panel);
using SpeedBrakesPanel = ConfiguredPanel<drawSpeedBrakesPanel>;

void drawWxRadarPanel(Panel& panel);
void setUpWxRadarPanel(Panel& panel);
using WxRadarPanel = ConfiguredPanel<drawWxRadarPanel, setUpWxRadarPanel>;

/// The pitch trim scales beside the trim wheels, in degrees nose up, and their pointers, the
/// panel's children `pitch_trim_index1` and `pitch_trim_index2`.
struct PitchTrimScale {
    static constexpr double noseDown = -4;
    static constexpr double noseUp = 13.5;
    /// What the flight control page reads until a drill writes there.
    static constexpr double atRest = 0.8;

    /// A pointer's y in the panel, and back.
    static double indexY(double degreesUp);
    static double degreesAt(double indexY);
};

void drawThrustLeversPanel(Panel& panel);

class ThrustLeversPanel : public ConfiguredPanel<drawThrustLeversPanel> {
public:
    explicit ThrustLeversPanel(PanelContext& context);

    /// Links each lever to its engine's thrust dial.
    void onCreate() override;
    void onShow() override;
    void onClose() override;

private:
    /// Sets the trim pointers to what the flight control page reads.
    void followPitchTrim();

    Timer trimWatch_;
};

} // namespace a320
