/*
 * Builds the six performance pages from blocks of items that several phases share, so that a
 * common field has the same name and place on each page that uses it. Every page has a part of its
 * own, which joined puts together with the shared blocks at compile time. The blocks are placed
 * independently and nothing checks them for overlap, so a change to one has to be held against
 * every page that joins it.
 */
#include "mcdu/drawings/pages.h"

namespace a320::mcduScreen {
namespace {

using namespace Colours;

// clang-format off

/// The speeds at which the flaps and slats come in, in the middle of the first three lines.
constexpr Item retractionSpeeds[] = {
    label(left(1, 7), "FLP RETR"), fixed(left(1, 9), "F="), field("f_speed", left(1, 11), 3, GREEN, "---"),
    label(left(2, 7), "SLT RETR"), fixed(left(2, 9), "S="), field("s_speed", left(2, 11), 3, GREEN, "---"),
    label(left(3, 9), "CLEAN"), fixed(left(3, 9), "O="),
    field("green_dot_speed", left(3, 11), 3, GREEN, "---"),
};

// Takes both sides of key 5, so it suits take-off and go-around but not approach, which has its
// own entries there.
constexpr Item accelerationAltitudes[] = {
    label(left(5), "THR RED/ACC"), field("thr_red_acc_alt", left(5), 12, CYAN, "-----/-----").small(),
    label(right(5), "ENG OUT ACC"), field("eng_out_acc", right(5), 8, CYAN, "-----").small(),
};

// Fills the left side of keys 1 to 3 and leaves key 4 to the preselected speed of each phase.
constexpr Item managedMode[] = {
    label(left(1), "ACT MODE"), field("act_mode", left(1), 9, GREEN, "MANAGED"),
    label(left(2, 1), "CI"), field("cost_index", left(2), 6, CYAN, "---"),
    label(left(3, 1), "MANAGED"), field("managed_speed", left(3, 1), 10, GREEN, "---"),
};

// Fits beside ACT MODE on key 1: that field ends at column 9, the time spans 9.5 to 14.5 and the
// fuel starts at 18.
constexpr Item atDestination[] = {
    label(centre(1), "UTC"), field("utc_dest", centre(1), 5, GREEN, "----"),
    label(right(1), "DEST EFOB"), field("dest_efob", right(1), 6, GREEN, "---.-"),
};

// The two prompts are separate blocks because take-off has no previous phase and go-around no next
// one.
constexpr Item previousPhase[] = {label(left(6, 1), "PREV"), fixed(left(6), "<PHASE")};
constexpr Item nextPhase[] = {label(right(6, 23), "NEXT"), fixed(right(6), "PHASE>")};

// The middle is left to the retraction speeds, which reach column 14. On key 2, [M] fills columns
// 15 to 18 and to_shift the six cells after it.
constexpr Item takeoffOwn[] = {
    title("TAKE OFF"),
    label(left(1, 1), "V1"), field("v1", left(1), 5, CYAN, "☐☐☐"),
    label(right(1), "RWY"), field("rwy", right(1), 6, GREEN, "---"),
    label(left(2, 1), "VR"), field("vr", left(2), 5, CYAN, "☐☐☐"),
    label(right(2), "TO SHIFT"), fixed(right(2, 18), "[M]").small(),
    field("to_shift", right(2), 6, CYAN, "[  ]*"),
    label(left(3, 1), "V2"), field("v2", left(3), 5, CYAN, "☐☐☐"),
    label(right(3), "FLAPS/THS"), field("flap_ths", right(3), 9, CYAN, "[]/[   ]"),
    label(left(4), "TRANS ALT"), field("trans_alt", left(4), 8, CYAN, "-----").small(),
    label(right(4), "FLEX TO TEMP"), field("flex_temp", right(4), 8, CYAN, "[ ]°"),
};

constexpr Item climbOwn[] = {
    title("CLB"),
    label(left(4, 1), "PRESEL"), field("presel_climb_speed", left(4), 10, CYAN, "*[ ]"),
};

// The waypoint ends at column 18 and the distance starts at 19. The cabin rate ends at 19 as well,
// because FT/MN fills the last five columns.
constexpr Item cruiseOwn[] = {
    title("CRZ"),
    label(right(2, 17), "TO"), field("to_waypoint", right(2, 18), 7, GREEN),
    label(right(2), "DIST"), field("dist", right(2), 5, GREEN, "----"),
    label(left(4, 1), "PRESEL"), field("presel_crz_speed_mach", left(4), 9, CYAN, "*[ ]"),
    label(right(4), "DES CABIN RATE"), field("descent_cabin_rate", right(4, 19), 7, CYAN, "----"),
    fixed(right(4), "FT/MN").small(),
    fixed(right(5), "STEP ALTS>"),
};

constexpr Item descentOwn[] = {
    title("DES"),
    label(left(4, 1), "PRESEL"), field("presel_descent_speed_mach", left(4), 10, CYAN, "*[ ]"),
};

// The wind is put together from three items: the direction ends at column 4, the slash fills the
// cell from 4 to 5 and the speed starts at 5. That ends at column 8, just clear of the O= at
// column 9.
constexpr Item approachOwn[] = {
    title("APPR"),
    label(left(1), "QNH"), field("qnh", left(1), 6, CYAN, "☐☐☐☐"),
    label(right(1), "FINAL"), field("approach_ident", right(1), 8, GREEN, "------"),
    label(left(2), "TEMP"), field("temp", left(2), 6, CYAN, "☐☐☐°"),
    label(right(2), "MDA"), field("mda", right(2), 7, CYAN, "[   ]"),
    label(left(3), "MAG WIND"), field("wind_direction", right(3, 4), 4, CYAN, "☐☐☐°"),
    fixed(left(3, 4), "/", CYAN), field("wind_speed", left(3, 5), 3, CYAN, "☐☐☐"),
    label(right(3), "DH"), field("dh", right(3), 7, CYAN, "[   ]"),
    label(left(4), "TRANS ALT"), field("trans_alt", left(4), 8, CYAN, "-----").small(),
    label(right(4), "LDG CONF"), field("conf_3", right(4), 8, CYAN, "CONF3*").small(),
    label(left(5), "VAPP"), field("vapp", left(5), 6, CYAN, "---"),
    label(left(5, 9), "VLS"), field("vls", left(5, 9), 5, GREEN, "---"),
    field("conf_full", right(5), 8, CYAN, "FULL"),
};

constexpr Item goAroundOwn[] = {title("GO AROUND")};
// clang-format on

template <std::size_t... sizes>
constexpr auto joined(const Item (&... parts)[sizes]) {
    std::array<Item, (sizes + ...)> all{};
    // Each copy returns where it stopped and the next part starts there, left to right, so the
    // parts keep their order and fill the array exactly. For the climb page that is 3 + 6 + 2 + 2
    // = 13 items.
    auto end = all.begin();
    ((end = std::ranges::copy(parts, end).out), ...);
    return all;
}

// The joined arrays need names at namespace scope, because a page keeps only a span of them and a
// temporary would be gone.
constexpr auto takeoffItems =
    joined(takeoffOwn, retractionSpeeds, accelerationAltitudes, nextPhase);
constexpr auto climbItems = joined(climbOwn, managedMode, previousPhase, nextPhase);
constexpr auto cruiseItems =
    joined(cruiseOwn, managedMode, atDestination, previousPhase, nextPhase);
constexpr auto descentItems =
    joined(descentOwn, managedMode, atDestination, previousPhase, nextPhase);
constexpr auto approachItems = joined(approachOwn, retractionSpeeds, previousPhase, nextPhase);
constexpr auto goAroundItems =
    joined(goAroundOwn, retractionSpeeds, accelerationAltitudes, previousPhase);

} // namespace

constinit const Page takeoff{"perfTakeoffPage", takeoffItems};
constinit const Page climb{"perfClimbPage", climbItems};
constinit const Page cruise{"perfCruisePage", cruiseItems};
constinit const Page descent{"perfDescentPage", descentItems};
constinit const Page approach{"perfApproachPage", approachItems};
constinit const Page goAround{"perfGoAroundPage", goAroundItems};

} // namespace a320::mcduScreen
