#pragma once

#include "mcdu/drawings/screen.h"
#include "mcdu/fpln_list_holder.h"

namespace a320::mcduScreen {

struct Page {
    const char* clipName;
    std::span<const Item> items;
    const FplnListKind* list = nullptr;
};

/// The 21 pages.
std::span<const Page> pages();
/// The clip of what the screen shows until a drill picks a page.
inline constexpr auto standbyPage = "standbyPage";
extern const Page standby;

/// Makes the page's clip, which is opaque down to the scratchpad.
Clip& addPage(Sprite& panel, QPointF gridOrigin, const Page& page);

extern const Page acStatus, dataIndex, initA, initB, fuelPrediction, radioNav, progress, secIndex;
extern const Page flightPlan, departure, arrival, lateralRevision, verticalRevision, airways, hold;
extern const Page takeoff, climb, cruise, descent, approach, goAround;

} // namespace a320::mcduScreen
