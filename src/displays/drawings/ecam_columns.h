#pragma once

#include "stage/sprite.h"

namespace a320 {

class EcamText;

/// How many lines of each column the screens show; the ones below are cut off.
inline constexpr int warningAreaLines = 7;
inline constexpr int statusPageLines = 20;

/// The lower third of the EWD.
void drawWarningArea(Sprite& ewd);
/// Gives the page's text area.
EcamText& drawStatusPage(Sprite& display);

} // namespace a320
