/*
 * Lays out nine text pages of the MCDU as constant data. Each array lists one page's items:
 * titles, labels and fixed text, which carry no name, and fields, which carry one and often a
 * placeholder. Positions are given by line and column through left, right and centre. The Page
 * objects at the end pair each array with a page id, and the arrays themselves stay private to the
 * file.
 */
#include "mcdu/drawings/pages.h"

namespace a320::mcduScreen {
namespace {

using namespace Colours;

// clang-format off
constexpr Item standbyItems[] = {
    title("MCDU MENU"),
    fixed(left(1), "<FMGC", GREEN), fixed(left(2), "<ATSU"), fixed(left(3), "<AIDS"),
    fixed(left(4), "<CFDS"),
};

// Items that meet on a line rely on agreeing columns. idle_factor ends at right(6, 4), the slash
// starts at left(6, 4) and perf_factor starts at left(6, 5), one place after the slash. Move one
// and the other two must move as well. The arrow at left(3) and SecDate at left(3, 1) are paired
// in the same manner.
constexpr Item acStatusItems[] = {
    title("A320-200"),
    label(left(1, 1), "ENG"), field("engine_type", left(1), 24, GREEN),
    label(left(2, 1), "ACTIVE NAV DATA BASE"), field("active_date", left(2, 1), 23, CYAN),
    label(left(3, 1), "SECOND NAV DATA BASE"), fixed(left(3), "←", CYAN),
    field("SecDate", left(3, 1), 23, CYAN).small(),
    label(left(5), "CHG CODE"), field("chg_code", left(5), 8, CYAN, "[ ]").small(),
    label(left(6), "IDLE/PERF"), field("idle_factor", right(6, 4), 4, GREEN, "+0.0"),
    fixed(left(6, 4), "/", GREEN), field("perf_factor", left(6, 5), 5, GREEN, "+0.0"),
};

// Nothing here is a field, so no item of this page carries a name.
constexpr Item dataIndexItems[] = {
    title("DATA INDEX"), fixed(right(top, 21), "1/2").small(), fixed(right(top), "←→"),
    label(left(1, 1), "POSITION"), fixed(left(1), "<MONITOR"),
    label(left(2, 1), "IRS"), fixed(left(2), "<MONITOR"),
    label(left(3, 1), "GPS"), fixed(left(3), "<MONITOR"),
    fixed(left(4), "<A/C STATUS"),
    label(left(5, 1), "CLOSEST"), fixed(left(5), "<AIRPORTS"),
    label(left(6, 1), "EQUITIME"), fixed(left(6), "<POINT"),
    label(right(6, 23), "PRINT"), fixed(right(6), "FUNCTION>"),
};

// The boxes, arrows and degree sign take several bytes each in UTF-8, so byte length is no guide
// to width: "☐☐☐☐/☐☐☐☐" is 9 characters but 25 bytes.
constexpr Item initAItems[] = {
    title("INIT"), fixed(right(top), "←→"),
    label(left(1, 1), "CO RTE"), field("company_route", left(1), 11, CYAN, "☐☐☐☐☐☐☐☐☐☐"),
    label(right(1, 22), "FROM/TO"), field("from_to", right(1), 11, CYAN, "☐☐☐☐/☐☐☐☐"),
    label(left(2), "ALTN/CO RTE"), field("alternate", left(2), 16, CYAN, "----/----------"),
    label(left(3), "FLT NBR"), field("flight_number", left(3), 10, CYAN, "☐☐☐☐☐☐☐☐"),
    field("align_irs", right(3), 12, AMBER),
    label(left(4), "LAT"), field("latitude", left(4), 11, CYAN, "----.--"),
    label(right(4), "LONG"), field("longitude", right(4), 11, CYAN, "-----.--"),
    label(left(5), "COST INDEX"), field("cost_index", left(5), 10, CYAN, "---"),
    fixed(right(5), "WIND>"),
    label(left(6), "CRZ FL/TEMP"), field("crz_fl_temp", left(6), 14, CYAN, "-----/---°"),
    label(right(6), "TROPO"), field("tropopause", right(6), 8, CYAN, "36090").small(),
};

// Titled INIT like the page before it, so the title cannot tell the two apart; their ids,
// initPageA and initPageB, do.
constexpr Item initBItems[] = {
    title("INIT"), fixed(right(top), "←→"),
    label(left(1), "TAXI"), field("taxi_fuel", left(1), 8, CYAN, "0.2").small(),
    label(right(1), "ZFWCG/ZFW"), field("zfwcg_zfw", right(1), 12, CYAN, "☐☐.☐/☐☐☐.☐"),
    label(left(2), "TRIP/TIME"), field("trip_fuel_time", left(2), 12, GREEN, "---.-/----").small(),
    label(right(2), "BLOCK"), field("block", right(2), 8, CYAN, "☐☐.☐"),
    label(left(3), "RTE RSV/%"), field("rte_rsv_fuel", right(3, 4), 4, CYAN, "--.-").small(),
    fixed(left(3, 4), "/", CYAN).small(), field("rte_rsv_pct", left(3, 5), 5, CYAN, "5.0").small(),
    label(left(4), "ALTN/TIME"), field("altn_fuel_time", left(4), 12, GREEN, "---.-/----").small(),
    label(right(4), "TOW"), field("tow", right(4), 8, GREEN, "---.-").small(),
    label(left(5), "FINAL/TIME"), field("final_fuel_time", left(5), 12, CYAN, "---.-/----").small(),
    label(right(5), "LW"), field("lw", right(5), 8, GREEN, "---.-").small(),
    label(left(6), "EXTRA/TIME"), field("extra_fuel_time", left(6), 12, GREEN, "---.-/----").small(),
    label(right(6), "TRIP WIND"), field("trip_wind", right(6), 10, CYAN, "HD000").small(),
};

// Several field names, such as alternate, rte_rsv_fuel and final_fuel_time, also stand on the INIT
// pages. Those are separate items with their own settings: final_fuel_time is small() there and
// not here.
constexpr Item fuelPredictionItems[] = {
    title("FUEL PRED"),
    label(left(1, 1), "AT"), field("destination", left(1), 8, GREEN, "----"),
    label(centre(1), "UTC"), field("utc_dest", centre(1), 6, GREEN, "----"),
    label(right(1), "EFOB"), field("dest_efob", right(1), 6, GREEN, "---.-"),
    field("alternate", left(2), 8, GREEN, "----"), field("utc_alt", centre(2), 6, GREEN, "----"),
    field("alt_efob", right(2), 6, GREEN, "---.-"),
    label(left(3, 2), "GW / CG"), field("gw", right(3, 5), 5, CYAN, "---.-"),
    fixed(left(3, 5), "/", CYAN), field("cg", left(3, 6), 5, CYAN, "--.-"),
    label(right(3, 18), "FOB"), field("fob", right(3, 18), 6, CYAN, "---.-"),
    fixed(left(3, 18), "/", CYAN), field("fob_contents", left(3, 19), 5, CYAN, "FF+FQ").small(),
    label(left(4), "RTE RSV/%"), field("rte_rsv_fuel", right(4, 4), 4, CYAN, "--.-"),
    fixed(left(4, 4), "/", CYAN), field("rte_rsv_pct", left(4, 5), 5, CYAN, "5.0"),
    label(left(5), "FINAL/TIME"), field("final_fuel_time", left(5), 11, CYAN, "---.-/----"),
    label(right(5), "TEMP/TROPO"), field("cruise_temp", right(5, 18), 5, CYAN, "---°"),
    fixed(left(5, 18), "/", CYAN), field("tropopause", left(5, 19), 5, CYAN, "36090").small(),
    label(left(6), "EXTRA/TIME"), field("extra_fuel_time", left(6), 12, GREEN, "---.-/----"),
};

constexpr Item radioNavItems[] = {
    title("RADIO NAV"),
    label(left(1), "VOR1/FREQ"), field("vor1_name", right(1, 4), 4, CYAN, "[  ]"),
    fixed(left(1, 4), "/", CYAN), field("vor1_freq", left(1, 5), 6, CYAN, "[  . ]").small(),
    label(right(1), "FREQ/VOR2"), field("vor2_freq", right(1, 19), 6, CYAN, "[  . ]").small(),
    fixed(left(1, 19), "/", CYAN), field("vor2_name", left(1, 20), 4, CYAN, "[  ]"),
    label(left(2), "CRS"), field("vor1_crs", left(2), 6, CYAN, "[ ]"),
    label(right(2), "CRS"), field("vor2_crs", right(2), 6, CYAN, "[ ]"),
    label(left(3, 1), "ILS/FREQ"), field("ils_name", right(3, 4), 4, CYAN, "[  ]"),
    fixed(left(3, 4), "/", CYAN), field("ils_freq", left(3, 5), 7, CYAN, "[  . ]").small(),
    label(left(4), "CRS"), fixed(left(4), "[ ]", CYAN),
    label(left(5), "ADF1/FREQ"), field("adf1_name", right(5, 4), 4, CYAN, "[  ]"),
    fixed(left(5, 4), "/", CYAN), field("adf1_freq", left(5, 5), 6, CYAN, "[  . ]").small(),
    label(right(5), "FREQ/ADF2"), fixed(right(5, 19), "[  . ]", CYAN).small(),
    fixed(right(5), "/[  ]", CYAN),
};

// The one page here without title(): on the top line flight_phase ends at 12 and flight_number
// starts at 13, which leaves a gap between them. OPT and opt_fl share the centre 11.5 so that they
// stay in line.
constexpr Item progressItems[] = {
    field("flight_phase", right(top, 12), 11, GREEN), field("flight_number", left(top, 13), 10, WHITE),
    label(left(1, 1), "CRZ"), field("cruise_fl", left(1), 7, CYAN, "-----"),
    label(centre(1, 11.5), "OPT"), field("opt_fl", centre(1, 11.5), 7, GREEN, "-----"),
    label(right(1), "REC MAX"), field("rec_max_fl", right(1, 23), 7, MAGENTA, "-----"),
    fixed(left(2), "<REPORT"),
    label(left(3, 1), "UPDATE AT"), fixed(left(3), "*", CYAN),
    field("update_at", left(3, 1), 20, CYAN, "[    ]"),
    label(left(4, 1), "BRG /DIST"), field("brg_to", right(4, 5), 5, GREEN, "---°").small(),
    fixed(left(4, 5), "/").small(), field("dist_to", left(4, 6), 7, GREEN, "----.-").small(),
    fixed(left(4, 14), "TO").small(), field("to_waypoint", left(4, 17), 7, CYAN, "[     ]"),
    label(left(5, 1), "PREDICTIVE"), fixed(left(5), "<GPS"), field("gps_status", right(5), 17, GREEN),
    label(left(6), "REQUIRED"), field("required_accuracy", left(6), 8, CYAN, "-.--NM").small(),
    label(centre(6, 11.5), "ACCUR"), field("accuracy_level", centre(6, 11.5), 6, GREEN),
    label(right(6), "ESTIMATED"), field("estimated_accuracy", right(6), 8, GREEN, "-.--NM").small(),
};

constexpr Item secIndexItems[] = {
    title("SEC INDEX"),
    field("txtLeftArrow1", left(1), 1, CYAN, "←"),
    field("txtCopyActive", left(1, 1), 14, CYAN, "COPY ACTIVE"),
    field("txtInit", right(1), 8, WHITE, "INIT>"),
    field("txtSecFpln", left(2), 14, WHITE, "<SEC F-PLN"), field("txtPerf", right(2), 8, WHITE, "PERF>"),
    field("txtLeftArrow3", left(3), 1, CYAN, "←"),
    field("delete_sec", left(3, 1), 14, CYAN, "DELETE SEC"),
    field("activate_sec", left(4), 16, AMBER, "*ACTIVATE SEC"),
    field("print_sec1", right(6, 23).above(), 12, AMBER, "PRINT").small(),
    field("print_sec2", right(6), 12, AMBER, "SEC F-PLN*"),
};
// clang-format on

} // namespace

// constinit makes the build fail unless the page can be initialised at compile time, so no static
// initialiser elsewhere can run before it is ready. A const object at namespace scope is visible
// to other files only if an extern declaration came first.
constinit const Page standby{standbyPage, standbyItems};
constinit const Page acStatus{"acStatusPage", acStatusItems};
constinit const Page dataIndex{"dataIndexPage1", dataIndexItems};
constinit const Page initA{"initPageA", initAItems};
constinit const Page initB{"initPageB", initBItems};
constinit const Page fuelPrediction{"fuelPredictionPage", fuelPredictionItems};
constinit const Page radioNav{"radioNavPage", radioNavItems};
constinit const Page progress{"progPage", progressItems};
constinit const Page secIndex{"secIndexPage", secIndexItems};

} // namespace a320::mcduScreen
