#pragma once

#include "stage/sprite.h"
#include "stage/text_field.h"

namespace a320 {

struct DrillFindingsParts {
    TextField& title;
    TextField& list;
    Sprite& close;
};

void drawProbeCross(Sprite& cross);
/// Draws the box's parts; its frame follows the text, by showFindingsFrame.
DrillFindingsParts drawDrillFindingsBox(Sprite& box);
void showFindingsFrame(Sprite& box, double listHeight);
void drawObjectControlPanel(Sprite& window);

} // namespace a320
