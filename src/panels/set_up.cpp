/*
 * Applies the panels' set-up tables and calls to controls that are already drawn, finding each by
 * its instance name. The knob functions share turning() and return the knob, so that a caller can
 * go on to set what is special to it.
 */
#include "panels/set_up.h"

#include "controls/fault_light_button.h"
#include "controls/guards.h"
#include "controls/rotary_selector.h"

namespace a320 {
namespace {

template <typename Knob>
Knob& turning(Panel& panel, const QString& name, const QString& graphic) {
    // The graphic is looked up in the knob, not in the panel, so the drawing must have placed it
    // there under this name.
    auto& knob = panel.child<Knob>(name);
    knob.setSelectorGraphic(&knob.child(graphic));
    return knob;
}

} // namespace

void setUpFaultLights(Panel& panel, std::initializer_list<FaultLight> buttons) {
    for (const FaultLight& row : buttons) {
        auto& button = panel.child<TwoLightButton>(row.name);
        button.setText1(row.upper.text, row.upper.colour);
        button.setText2(row.lower.text, row.lower.colour);
        button.setInteractive(!row.indicator);
        // A null guard must stop here: linkGuard() would turn it into an empty name and look for a
        // guard called that.
        if (row.guard)
            linkGuard(panel, row.name, row.guard);
    }
}

void setUpKeys(Panel& panel, std::initializer_list<KeyLegend> keys) {
    for (const auto& [name, text] : keys)
        panel.child<PanelControl>(name).setText1(text);
}

void linkGuard(Panel& panel, const QString& control, const QString& guard) {
    // The control and its guard must both be in this panel, as one panel serves both look-ups.
    panel.child<PanelControl>(control).setLinkedGuard(&panel.child<SwitchGuard>(guard));
}

AngularRotarySelector& setUpSelector(Panel& panel, const QString& name,
                                     const std::vector<double>& angles) {
    auto& knob = turning<AngularRotarySelector>(panel, name, "btn");
    knob.setValidAngles(angles);
    return knob;
}

ContinuousRotarySelector& setUpDimmer(Panel& panel, const QString& name, double minDegrees,
                                      double maxDegrees) {
    auto& knob = turning<ContinuousRotarySelector>(panel, name, "btn");
    knob.setMinLimitDegrees(minDegrees);
    knob.setMaxLimitDegrees(maxDegrees);
    return knob;
}

ContinuousRotarySelector& setUpSpinner(Panel& panel, const QString& name) {
    auto& knob = turning<ContinuousRotarySelector>(panel, name, "spinner");
    knob.setRotateIncrementDegrees(30);
    return knob;
}

} // namespace a320
