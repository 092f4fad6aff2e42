#pragma once

#include "panels/panel_manager.h"

namespace a320 {

/// Where the pointer is, in the callout's coordinates.
inline constexpr QPointF calloutTip(112, 35);

class ScreenMirror;

/// A place in the picture that shows a panel as it is, over the copy drawn at rest.
struct LivePanel {
    ScreenMirror* mirror;
    Panel* copy;
};

/// Draws the picture with its hotspots, and into `guide` one frame for each panel. Gives the
/// places whose panels change by themselves or by a drill while the flight deck flies on.
std::vector<LivePanel> drawOverview(Sprite& overview, Clip& guide, PanelManager& panels);

void drawCallout(Sprite& callout);
/// Fits the label around its text and keeps it on the stage.
void arrangeCallout(Sprite& callout);

} // namespace a320
