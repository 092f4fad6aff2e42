#pragma once

#include "stage/sprite.h"

namespace a320 {

/// Where the display groups stand on the flight desk, and their two screens within a group.
inline constexpr double screensX = 693;
inline constexpr double upperScreenY = 30.25;
inline constexpr double lowerScreenY = 379.25;

/// Black glass that shows its children only within the screen.
Sprite& addScreenHolder(Sprite& group, const QString& name, double y);
/// The white diagonal of a screen that gets no picture. It starts hidden.
DisplayObject& addInopLine(Sprite& group, const QString& name, double y);

void drawEcamSurrounds(Sprite& group);
void drawFlightSurrounds(Sprite& group, const QString& pilot);

} // namespace a320
