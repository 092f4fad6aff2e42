/*
 * Gives the pedestal's controls their ranges, legends and links, and keeps the pitch trim pointers
 * in step with the flight control page. The set-up functions are template arguments of
 * ConfiguredPanel and run from its configureControls(), once its constructor has drawn the
 * children they look up by name. The thrust lever panel has no set-up function. It reads two
 * displays instead: the engine display once on creation, and FCTL from a timer that runs between
 * onShow() and onClose().
 */
#include "panels/pedestal/pedestal_panels.h"

#include "controls/panel_readouts.h"
#include "controls/rotary_selector.h"
#include "controls/thrust_lever.h"
#include "displays/display_groups.h"
#include "displays/display_manager.h"
#include "displays/gauges/rotary_pointer.h"
#include "displays/lcd_display.h"

namespace a320 {

void setUpSwitchingPanel(Panel& panel) {
    for (const char* selector : {"att_hdg", "air_data", "eis_dmc", "ecam_nd_xfr"})
        setUpSelector(panel, selector, {-45, 0, 45});
}

void setUpEngMasterPanel(Panel& panel) {
    constexpr Legend FIRE{"FIRE", Colours::RED};
    // The last value of each row makes it an indicator, so setUpFaultLights() takes its
    // interaction away; the null before it leaves the light without a guard.
    setUpFaultLights(panel, {{"eng1_fire", FIRE, legends::FAULT, nullptr, true},
                             {"eng2_fire", FIRE, legends::FAULT, nullptr, true}});
    setUpSelector(panel, "eng_mode_sel", {-45, 0, 45});
    panel.child<EngineMasterSwitch>("eng1_master_switch").setEngineNumber(1);
    panel.child<EngineMasterSwitch>("eng2_master_switch").setEngineNumber(2);
}

void setUpLighting1Panel(Panel& panel) {
    setUpDimmer(panel, "floodDimmer");
    setUpDimmer(panel, "pedestalDimmer");
}

void setUpLighting2Panel(Panel& panel) {
    setUpDimmer(panel, "pedestalDimmer");
}

void setUpRudderTrimPanel(Panel& panel) {
    setUpSelector(panel, "rudder_trim", {-40, 0, 40}).setSpringLoaded(true);
}

void setUpTransponderPanel(Panel& panel) {
    setUpSelector(panel, "auto_on", {-19, 18});
    setUpSelector(panel, "sys", {-19, 20});
    setUpSelector(panel, "above_below", {56, 90, 127});
    setUpSelector(panel, "dial", {-141, -111, -70, -30, 0});
    auto& readout = panel.child<LcdDisplay>("transponderSettingDisplay");
    for (const char* key : transponderKeys)
        panel.child<TransponderKeypad>(key).setLinkedDisplay(&readout);
}

void setUpWxRadarPanel(Panel& panel) {
    // The tilt stands for degrees, from 15 down to 15 up over the marks of its scale.
    auto& tilt = setUpDimmer(panel, "tilt");
    // These limits are values, not angles: the knob still turns through setUpDimmer()'s default of
    // -135 to 135 degrees, and its ends stand for -15 and 15.
    tilt.setMinLimitValue(-15);
    tilt.setMaxLimitValue(15);
    setUpDimmer(panel, "gain", -120, 120);
}

// The page is the drill's to write, so the pointers look at it while they can be seen.
ThrustLeversPanel::ThrustLeversPanel(PanelContext& context)
    : ConfiguredPanel(context), trimWatch_(0.25, Timer::Repeating, [this] { followPitchTrim(); }) {}

void ThrustLeversPanel::onShow() {
    ConfiguredPanel::onShow();
    // Read at once, since the timer first fires a quarter of a second later and the pointers would
    // show an old trim until then.
    followPitchTrim();
    trimWatch_.start();
}

void ThrustLeversPanel::onClose() {
    trimWatch_.stop();
    ConfiguredPanel::onClose();
}

void ThrustLeversPanel::followPitchTrim() {
    double noseUp = PitchTrimScale::atRest;
    // The page shows the whole degrees with the point, and the tenths beside them.
    if (const auto* page = context().displays.find<Display>("FCTL")) {
        const auto* whole = page->findDescendant<TextField>("PITCH_TRIM");
        const auto* tenths = page->findDescendant<TextField>("PITCH_TRIM_0");
        const auto* direction = page->findDescendant<Clip>("PITCH_TRIM_DIRECTION");
        bool read = false;
        // The texts are joined before they are parsed, so "1." and "2" give 1.2. If a field is
        // missing or the joined text is no number, `read` stays false and the pointers go to the
        // rest position of 0.8.
        const double figure =
            whole && tenths ? (whole->text() + tenths->text()).toDouble(&read) : 0;
        // The sign comes from the direction clip alone: 1.2 under a label that starts with "DN"
        // becomes -1.2. Without that clip the figure is not used.
        if (read && direction)
            noseUp = direction->currentLabel().startsWith("DN") ? -figure : figure;
    }
    for (const char* name : {"pitch_trim_index1", "pitch_trim_index2"})
        if (DisplayObject* index = findDescendant(name))
            index->setY(PitchTrimScale::indexY(noseUp));
}

void ThrustLeversPanel::onCreate() {
    Panel::onCreate();
    const Display* ewd = context().displays.ecamGroup().ewd;
    if (!ewd)
        return;
    // The engine number replaces %1, so engine 2 of the EISI variant is linked to
    // "eng2_epr_gauge".
    const QString dial =
        context().variant == AircraftVariant::EISI ? "eng%1_epr_gauge" : "eng%1_n1_gauge";
    for (const int engine : {1, 2})
        child<ThrustLever>("tl" + QString::number(engine)).linkedDonutGauge =
            ewd->findChild<RotaryPointer>(dial.arg(engine));
}

} // namespace a320
