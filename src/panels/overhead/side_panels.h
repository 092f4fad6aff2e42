/*
 * Declares the side panels of the overhead, each as a drawing function and a set-up function that
 * ConfiguredPanel combines into a type. The engine panel is the exception, because its drawing
 * also needs the aircraft variant. Within each column the panels are declared from aft to front,
 * and both rain panels share one set-up. All but the height of their plates comes from sidePlate.
 */
#pragma once

#include "panels/set_up.h"

namespace a320 {

/// Where a panel of the overhead's left or right column floats while it is open.
constexpr QRectF sidePlate(double height) {
    // Left, top and width are fixed, so a taller plate only reaches further down: a height of 88
    // ends at 426, one of 98 at 436.
    return {390, 338, 290, height};
}

// The left column, from aft to front

void drawAdirsPanel(Panel& panel);
void setUpAdirsPanel(Panel& panel);
using AdirsPanel = ConfiguredPanel<drawAdirsPanel, setUpAdirsPanel>;

void drawFCtl1Panel(Panel& panel);
void setUpFCtl1Panel(Panel& panel);
using FCtl1Panel = ConfiguredPanel<drawFCtl1Panel, setUpFCtl1Panel>;

void drawEvacPanel(Panel& panel);
void setUpEvacPanel(Panel& panel);
using EvacPanel = ConfiguredPanel<drawEvacPanel, setUpEvacPanel>;

void drawEmerElecPwrPanel(Panel& panel);
void setUpEmerElecPwrPanel(Panel& panel);
using EmerElecPwrPanel = ConfiguredPanel<drawEmerElecPwrPanel, setUpEmerElecPwrPanel>;

void drawGpwsPanel(Panel& panel);
void setUpGpwsPanel(Panel& panel);
using GpwsPanel = ConfiguredPanel<drawGpwsPanel, setUpGpwsPanel>;

void drawRcdrPanel(Panel& panel);
void setUpRcdrPanel(Panel& panel);
using RcdrPanel = ConfiguredPanel<drawRcdrPanel, setUpRcdrPanel>;

void drawOxygenPanel(Panel& panel);
void setUpOxygenPanel(Panel& panel);
using OxygenPanel = ConfiguredPanel<drawOxygenPanel, setUpOxygenPanel>;

void drawCallsPanel(Panel& panel);
void setUpCallsPanel(Panel& panel);
using CallsPanel = ConfiguredPanel<drawCallsPanel, setUpCallsPanel>;

void drawRain1Panel(Panel& panel);
void setUpRainPanel(Panel& panel);
using Rain1Panel = ConfiguredPanel<drawRain1Panel, setUpRainPanel>;

// The right column

void drawAudioSwitchingPanel(Panel& panel);
void setUpAudioSwitchingPanel(Panel& panel);
using AudioSwitchingPanel = ConfiguredPanel<drawAudioSwitchingPanel, setUpAudioSwitchingPanel>;

void drawFCtl2Panel(Panel& panel);
void setUpFCtl2Panel(Panel& panel);
using FCtl2Panel = ConfiguredPanel<drawFCtl2Panel, setUpFCtl2Panel>;

void drawCargoSmokePanel(Panel& panel);
void setUpCargoSmokePanel(Panel& panel);
using CargoSmokePanel = ConfiguredPanel<drawCargoSmokePanel, setUpCargoSmokePanel>;

void drawVentilationPanel(Panel& panel);
void setUpVentilationPanel(Panel& panel);
using VentilationPanel = ConfiguredPanel<drawVentilationPanel, setUpVentilationPanel>;

/// Only the IAE engines have the N1 MODE push-buttons, so only the "EISI" drawing holds them.
void drawEngPanel(Panel& panel, AircraftVariant variant);
void setUpEngPanel(Panel& panel);

// Written out by hand because the other panels' drawing functions take just a Panel, while this
// one has a second parameter.
class EngPanel : public Panel {
public:
    // The variant is read once, while the panel is built, and settles for good which buttons
    // exist.
    explicit EngPanel(PanelContext& context) : Panel(context) {
        drawEngPanel(*this, context.variant);
    }

    // Depends on the constructor having drawn the controls, since setUpEngPanel looks for the N1
    // MODE buttons among the children.
    void configureControls() override { setUpEngPanel(*this); }
};

void drawRain2Panel(Panel& panel);
using Rain2Panel = ConfiguredPanel<drawRain2Panel, setUpRainPanel>;

} // namespace a320
