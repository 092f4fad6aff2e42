#pragma once

#include "art/ui.h"
#include "trainer/side_pages/drawings/widgets.h"

/// Each page's drawing also places the page at its edge of the stage. A page's travel is worked
/// out from its bounds, so nothing of a drawing may reach beyond what is meant to count.
namespace a320 {

inline constexpr ScrollColours handbookScrollColours{0xE8E1CB, 0x8A7B4C};
inline constexpr ScrollColours environmentScrollColours{ui::raised, ui::mutedInk};
/// The first toggles of the decision page exclude one another.
inline constexpr int decisionRadioToggles = 3;

void drawHandbookPage(Sprite& page, Sprite& main);
/// The text keeps to the left of a table that will stand at `tableX`.
void drawHandbookParagraph(Sprite& paragraph, std::optional<double> tableX);
void drawHandbookTable(Sprite& table);
/// Fits a table's frame to its texts.
void arrangeHandbookTable(Sprite& table);
/// Makes the gaps between the paragraphs take the pointer.
void drawHandbookBacking(Sprite& holder);

void drawEnvironmentPage(Sprite& page, Sprite& main);
/// Stacks the boxes, each as tall as its texts.
void arrangeEnvironmentBoxes(Sprite& container);

void drawDecisionPage(Sprite& page, Sprite& main);
/// The arrow and the swipe area lie on the tab of a closed page and in the header of an open one.
void arrangeDecisionHandles(Sprite& page, Sprite& main, bool open);

} // namespace a320
