#pragma once

#include "drill/xml_graphic_control_bridge.h"

namespace a320 {

/// Puts the flight deck into a drill's starting state. That happens after the first step, so where
/// both set the same thing the default phase holds. It keeps nothing, and so needs no reset.
class XmlDefaultPhaseBridge {
public:
    XmlDefaultPhaseBridge(DrillContext& context, PanelCommands& commands,
                          XmlGraphicControlBridge& graphics)
        : context_(context), commands_(commands), graphics_(graphics) {}

    void defaultPhaseData(const XmlDefaultPhase& file);

private:
    void mainDrillScreenHandler(const XmlDrillGraphicScreen& screen);

    DrillContext& context_;
    PanelCommands& commands_;
    XmlGraphicControlBridge& graphics_;
};

} // namespace a320
