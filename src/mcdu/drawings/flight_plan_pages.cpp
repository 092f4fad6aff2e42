/*
 * Lays out the seven flight plan pages as constant tables of text items and ties each table to a
 * clip name. addPage draws the items in table order and, where a page names a list, adds a holder
 * for its rows. Items made by fixed or label carry no name, so a text that must be reached by name
 * is a field, even a prompt such as <HOLD. On the flight plan, SPEED and EFOB share one place, as
 * do ALTITUDE and WIND, and their two headings overlap, so only one set is readable at a time.
 */
#include "mcdu/drawings/pages.h"

namespace a320::mcduScreen {
namespace {

using namespace Colours;

// clang-format off
constexpr Item flightPlanItems[] = {
    field("txtBigLine1Col1", left(top, 1), 4, WHITE), field("txtBigLine1Col2", left(top, 6), 4, YELLOW),
    field("txtBigLine1Col3", left(top, 11), 3, WHITE), field("flight_number", right(top, 21), 7, WHITE).small(),
    field("txtBigLine1Col4", right(top), 3, WHITE, "←→"),
    field("txtFrom", left(1, 1).above(), 4, WHITE, "FROM").small(), label(left(1, 8), "TIME"),
    field("txtSmallLine1Col3", left(1, 14).above(), 10, WHITE, "SPD/ALT").small(),
    field("txtSmallLine1Col3_1", left(1, 13).above(), 11, WHITE, "EFOB   WIND").small().hidden(),
    field("txtSmallLine2Col1", left(6, 1).above(), 6, WHITE, "DEST").small(),
    field("txtSmallLine2Col2", left(6, 8).above(), 5, WHITE, "TIME").small(),
    field("txtSmallLine2Col3", right(6).above(), 10, WHITE, "DIST  EFOB").small(),
    field("destination", left(6), 7, WHITE, "-------"), field("dest_time", left(6, 8), 4, WHITE, "----"),
    field("dest_dist", right(6, 18), 5, WHITE, "----"), field("dest_efob", right(6), 6, WHITE, "--.-"),
};

/// A waypoint, below the leg that leads to it. Its name may be a line such as END OF F-PLN.
constexpr Item waypointCells[] = {
    field("AIRWAY", left(1, 1).above(), 7, WHITE), field("BRG_TRK", left(1, 9).above(), 7, GREEN),
    field("DIST", right(1, 22).above(), 5, GREEN),
    field("WAYPOINT", left(1), 24, GREEN), field("TIME", left(1, 8), 4, GREEN),
    field("SPEED", right(1, 17), 4, GREEN), field("ALTITUDE", right(1), 7, GREEN),
    field("EFOB", right(1, 17), 4, GREEN), field("WIND", right(1), 6, GREEN),
};

/// A runway or a procedure, above its details.
constexpr Item choiceCells[] = {
    field("MAIN_TEXT", left(1), 24, CYAN), field("SUB_TEXT", left(1, 3).below(), 21, CYAN),
};

constexpr Item departureItems[] = {
    fixed(left(top, 1), "DEPARTURES"), fixed(left(top, 12), "FROM").small(),
    field("txtOrigin", left(top, 17), 4, GREEN), fixed(right(top), "←→"),
    label(left(1, 1), "RWY"), field("runway", left(1), 7, GREEN, "---"),
    label(centre(1, 11.5), "SID"), field("sid", centre(1, 11.5), 8, GREEN, "------"),
    label(right(1), "TRANS"), field("trans", right(1), 7, GREEN, "------"),
    field("txtColumnHeadings", left(2).above(), 24, WHITE, "   AVAILABLE RUNWAYS").small(),
    fixed(left(6), "<RETURN"),
};

constexpr Item arrivalItems[] = {
    fixed(left(top, 3), "ARRIVAL"), fixed(left(top, 11), "TO").small(),
    field("txtDestination", left(top, 14), 7, GREEN), fixed(right(top), "←→"),
    label(left(1, 1), "APPR"), field("approach", left(1), 8, GREEN, "------"),
    label(centre(1), "VIA"), field("via", centre(1), 7, GREEN, "------"),
    label(right(1), "STAR"), field("star", right(1), 8, GREEN, "------"),
    field("apprVias1", left(2, 1).above(), 10, WHITE, "APPR").small(),
    field("apprVias3", left(2), 10, WHITE, "<VIAS"),
    label(right(2), "TRANS"), field("trans", right(2), 8, GREEN, "------"),
    field("txtColumnHeadings", left(3).above(), 24, WHITE, "APPR    AVAILABLE").small(),
    fixed(left(6), "<RETURN"),
};

// The prompt of key 4 is made of three fields: ENABLE on the label line, then the arrow in cell 0
// and ALTN from cell 1 on the data line. To change or hide the prompt, all three have to be
// handled together.
constexpr Item lateralRevisionItems[] = {
    fixed(left(top, 3), "LAT REV"), fixed(left(top, 11), "FROM").small(),
    field("txtFromWaypoint", left(top, 16), 8, GREEN),
    field("txtWptPos", centre(1).above(), 24, GREEN).small(),
    fixed(left(1), "<DEPARTURE"), field("txtArrivalOrFixInfo", right(1), 12, WHITE, "FIX INFO>"),
    field("txtOffsetLabel", left(2, 1).above(), 7, WHITE, "OFFSET").small(),
    field("txtOffset", left(2), 8, CYAN, "[  ]"),
    field("txtLlXingLabel", right(2).above(), 15, WHITE, "LL XING/INCR/NO").small(),
    field("txtLlXing", right(2), 15, CYAN, "[  ]°/[ ]°/[]"),
    field("txtHold", left(3), 10, WHITE, "<HOLD"),
    field("txtNextWptLabel", right(3).above(), 12, WHITE, "NEXT WPT").small(),
    field("txtNextWpt", right(3), 12, CYAN, "[    ]"),
    field("txtEnableAltn1", left(4, 1).above(), 10, CYAN, "ENABLE").small(),
    field("txtEnableAltnArrow", left(4), 1, CYAN, "←"), field("txtEnableAltn2", left(4, 1), 10, CYAN, "ALTN"),
    field("txtNewDestLabel", right(4).above(), 12, WHITE, "NEW DEST").small(),
    field("txtNewDest", right(4), 12, CYAN, "[  ]"),
    field("txtAltn", left(5), 10, WHITE, "<ALTN"), field("txtAirways", right(5), 12, WHITE, "AIRWAYS>"),
    field("txtReturn", left(6), 12, WHITE, "<RETURN"),
};

// EFOB and EXTRA stand on the label line of key 1, each value starting where its label ends: EFOB=
// fills columns 1 to 6 and efob starts at 6, EXTRA= fills 13 to 19 and extra takes the last five.
// Changing the wording of a label means moving its value too.
constexpr Item verticalRevisionItems[] = {
    fixed(left(top, 3), "VERT REV"), fixed(left(top, 12), "AT").small(),
    field("wpt_name", left(top, 15), 8, GREEN),
    label(left(1, 1), "EFOB="), field("efob", left(1, 6).above(), 5, GREEN, "---.-").small(),
    label(left(1, 13), "EXTRA="), field("extra", left(1, 19).above(), 5, GREEN, "---.-").small(),
    label(left(2, 1), "CLB SPD LIM"), field("clb_spd_lim", left(2), 12, MAGENTA, "250/FL100"),
    fixed(right(2), "RTA>"),
    label(left(3, 1), "SPD CSTR"), field("spd_cstr", left(3), 10, CYAN, "*[ ]"),
    label(right(3, 23), "ALT CSTR"), field("alt_cstr", right(3), 10, CYAN, "[   ]*"),
    label(left(4), "MACH/START WPT"), field("mach_start_wpt", left(4), 14, CYAN, "[ ]/[    ]"),
    label(right(4), "ALT ERROR"), field("alt_error", right(4), 8, GREEN),
    fixed(left(5), "<WIND"), fixed(right(5), "STEP ALTS>"),
    field("txt6l", left(6), 8, WHITE, "<RETURN"), field("txt6c", centre(6), 8, WHITE),
    field("txt6r", right(6), 8, WHITE),
};

// Both fields of a row are 11 cells wide, which leaves two of the 24 columns free between them.
// Only the first pair starts with brackets; the other rows show just their labels until they are
// written.
constexpr Item airwaysItems[] = {
    fixed(left(top, 2), "AIRWAYS"), fixed(left(top, 10), "FROM").small(),
    field("wpt_name", left(top, 15), 8, GREEN),
    label(left(1, 1), "VIA"), field("via1", left(1), 11, CYAN, "[   ]"),
    label(right(1, 23), "TO"), field("to1", right(1), 11, CYAN, "[    ]"),
    label(left(2, 1), "VIA"), field("via2", left(2), 11, CYAN),
    label(right(2, 23), "TO"), field("to2", right(2), 11, CYAN),
    label(left(3, 1), "VIA"), field("via3", left(3), 11, CYAN),
    label(right(3, 23), "TO"), field("to3", right(3), 11, CYAN),
    label(left(4, 1), "VIA"), field("via4", left(4), 11, CYAN),
    label(right(4, 23), "TO"), field("to4", right(4), 11, CYAN),
    label(left(5, 1), "VIA"), field("via5", left(5), 11, CYAN),
    label(right(5, 23), "TO"), field("to5", right(5), 11, CYAN),
    field("text6l", left(6), 12, WHITE, "<RETURN"), field("text6r", right(6), 12, AMBER),
};

constexpr Item holdItems[] = {
    fixed(left(top, 5), "HOLD"), fixed(left(top, 10), "AT").small(),
    field("wpt_name", left(top, 13), 8, GREEN),
    label(left(1), "INB CRS"), field("inb_crs", left(1), 8, CYAN, "☐☐☐°"),
    label(left(2, 1), "TURN"), field("turn_dir", left(2), 8, CYAN, "☐"),
    label(left(3), "TIME/DIST"), field("time_dist", left(3), 12, CYAN, "☐.☐/☐☐.☐"),
    fixed(centre(4), "LAST EXIT").small(),
    label(right(5, 10), "UTC"), field("last_exit_utc", right(5, 11), 6, GREEN, "----"),
    label(left(5, 13), "FUEL"), field("last_exit_fuel", left(5, 13), 6, GREEN, "--.-"),
    fixed(left(6), "<RETURN"),
};

//                                     holder                     key  rows  paged
constexpr FplnListKind flightPlanList{"fplnAListHolder",          1,   5,    false, waypointCells};
// Four rows from key 2 end at key 5, which keeps key 6 free for <RETURN.
constexpr FplnListKind departureList {"fplnDepartureListHolder",  2,   4,    true,  choiceCells};
// One row fewer than for departures, because the list starts one key lower and must also end at
// key 5.
constexpr FplnListKind arrivalList   {"fplnArrivalListHolder",    3,   3,    true,  choiceCells};
// clang-format on

} // namespace

// The extern declarations in pages.h give these constants external linkage, which const alone
// would not. With constinit they are ready before any dynamic initialisation. Each page merely
// refers to its table and list, so those must have static storage.
constinit const Page flightPlan{"flightPlanPageA", flightPlanItems, &flightPlanList};
constinit const Page departure{"departurePage", departureItems, &departureList};
constinit const Page arrival{"arrivalPage", arrivalItems, &arrivalList};
// Without a third value the list pointer stays null, and addPage draws the items alone.
constinit const Page lateralRevision{"lateralRevisionPage", lateralRevisionItems};
constinit const Page verticalRevision{"verticalRevisionPage", verticalRevisionItems};
constinit const Page airways{"airwaysPage", airwaysItems};
constinit const Page hold{"holdPage", holdItems};

} // namespace a320::mcduScreen
