#pragma once

#include "panels/panel_manager.h"

namespace a320 {

/// Where the pointer is, in the callout's coordinates.
inline constexpr QPointF calloutTip(112, 35);

/// Draws the picture with its hotspots, and into `guide` one frame for each panel.
void drawOverview(Sprite& overview, Clip& guide, PanelManager& panels);

void drawCallout(Sprite& callout);
/// Fits the label around its text and keeps it on the stage.
void arrangeCallout(Sprite& callout);

} // namespace a320
