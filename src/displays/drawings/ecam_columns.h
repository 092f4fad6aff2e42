#pragma once

#include "stage/sprite.h"

namespace a320 {

class EcamText;

/// The lower third of the EWD.
void drawWarningArea(Sprite& ewd);
/// Gives the page's text area.
EcamText& drawStatusPage(Sprite& display);

} // namespace a320
