/*
 * Draws the display switching panel and the two lighting panels, each a plate with a single row of
 * controls at a common height.
 */
#include "panels/drawings/panel_kit.h"
#include "panels/pedestal/pedestal_panels.h"

namespace a320 {

void drawSwitchingPanel(Panel& panel) {
    PanelKit kit(panel, PanelManager::EIS_SWITCHING, {340, 523, 340, 96});
    const auto place = [](int index) { return QPointF(47 + 82 * index, 70); };
    // Three of the knobs share these marks; ECAM/ND XFR has its own, as its sides carry no third
    // source.
    const std::vector<KnobMark> thirdSource{{-45, "CAPT\n3"}, {0, "NORM"}, {45, "F/O\n3"}};
    kit.title({kit.middle(), 12}, "SWITCHING");
    kit.knob<AngularRotarySelector1>("att_hdg", place(0), "ATT HDG", thirdSource);
    kit.knob<AngularRotarySelector1>("air_data", place(1), "AIR DATA", thirdSource);
    kit.knob<AngularRotarySelector1>("eis_dmc", place(2), "EIS DMC", thirdSource);
    kit.knob<AngularRotarySelector1>("ecam_nd_xfr", place(3), "ECAM/ND XFR",
                                     {{-45, "CAPT"}, {0, "NORM"}, {45, "F/O"}});
    for (const int left : {0, 1, 2}) {
        // Each divider stands midway between two neighbouring knobs: the first at (47 + 129) / 2 =
        // 88. The loop ends at 2 because it also reads the place to the right.
        const double between = (place(left).x() + place(left + 1).x()) / 2;
        kit.divider({between, 26}, {between, 88});
    }
}

void drawLighting1Panel(Panel& panel) {
    PanelKit kit(panel, PanelManager::LIGHTING_1, {372, 338, 300, 84});
    constexpr double row = 53;
    kit.dimmer("floodDimmer", {76, row}, "FLOOD LT\nMAIN PNL");
    // The same control name stands for the pedestal's flood light on the second lighting panel, so
    // the name alone does not tell which dimmer is meant.
    kit.dimmer("pedestalDimmer", {224, row}, "INTEG LT\nMAIN PNL & PED");
}

void drawLighting2Panel(Panel& panel) {
    PanelKit kit(panel, PanelManager::LIGHTING_2, {380, 338, 300, 84});
    constexpr double row = 53;
    kit.dimmer("pedestalDimmer", {66, row}, "FLOOD LT\nPED");
    kit.roundButton("aids_print", {166, row}, "AIDS\nPRINT");
    kit.roundButton("dfdr_event", {240, row}, "DFDR\nEVENT");
}

} // namespace a320
