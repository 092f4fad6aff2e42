/*
 * Builds the FMGC entry, which holds the scratchpad row and one row for each MCDU page with the
 * page's fields nested in it, and the ACSTATUS entry. Reaching a field takes two lookups, first
 * the page by its drill name among the entry's rows, then the field among the page's `elements`,
 * since findRow does not go into nested rows. Field names therefore need to be unique only within
 * their page.
 */
#include "mapping/tables/screen_row.h"

namespace a320::screenRows {
namespace {

// clang-format off
constexpr Row scratchPad[] = {
    text("scratchPad"),
};

// These 13 fields become the `elements` of the PROG row. The `flight_number` here and those of
// INIT-A and FPLN are three separate rows, each for the field of its own page.
constexpr Row progPage[] = {
    text("flight_number"), text("cruise_fl"), text("opt_fl"), text("rec_max_fl"),
    text("flight_phase"), text("update_at"), text("brg_to"), text("dist_to"), text("to_waypoint"),
    text("gps_status"), text("required_accuracy"), text("accuracy_level"),
    text("estimated_accuracy"),
};

// Drills say adf_name and adf_freq, but the page's fields are called adf1_name and adf1_freq.
// Drills are matched by the first name and binding searches by the second, so both are needed.
constexpr Row radioNavPage[] = {
    text("vor1_name"), text("vor1_freq"), text("vor1_crs"), text("vor2_name"), text("vor2_freq"),
    text("vor2_crs"), text("ils_name"), text("ils_freq"), text("adf_name").instance("adf1_name"),
    text("adf_freq").instance("adf1_freq"),
};

constexpr Row perfTakeoffPage[] = {
    text("v1"), text("vr"), text("v2"), text("trans_alt"), text("thr_red_acc_alt"), text("f_speed"),
    text("s_speed"), text("green_dot_speed"), text("rwy"), text("to_shift"), text("flap_ths"),
    text("flex_temp"), text("eng_out_acc"),
};

// The preselected speed has a different name on the climb, cruise and descent pages:
// presel_climb_speed, presel_crz_speed_mach and presel_descent_speed_mach. A name from one page
// finds nothing on another.
constexpr Row perfClimbPage[] = {
    text("act_mode"), text("cost_index"), text("managed_speed"), text("presel_climb_speed"),
};

constexpr Row perfCruisePage[] = {
    text("act_mode"), text("cost_index"), text("managed_speed"), text("presel_crz_speed_mach"),
    text("utc_dest"), text("dest_efob"), text("to_waypoint"), text("dist"),
    text("descent_cabin_rate"),
};

constexpr Row perfDescentPage[] = {
    text("act_mode"), text("cost_index"), text("managed_speed"), text("presel_descent_speed_mach"),
    text("utc_dest"), text("dest_efob"),
};

constexpr Row secIndexPage[] = {
    text("txtLeftArrow1"), text("txtCopyActive"), text("txtInit"), text("txtSecFpln"),
    text("txtPerf"), text("txtLeftArrow3"), text("delete_sec"), text("activate_sec"),
    text("print_sec1"), text("print_sec2"),
};

// f_speed, s_speed and green_dot_speed are on the take-off and go-around pages too. Each row has
// its own object and parameter record, so setting one here leaves the other pages as they are.
constexpr Row perfApproachPage[] = {
    text("qnh"), text("temp"), text("wind_direction"), text("wind_speed"), text("trans_alt"),
    text("vapp"), text("f_speed"), text("s_speed"), text("green_dot_speed"), text("vls"),
    text("approach_ident"), text("mda"), text("dh"), text("conf_3"), text("conf_full"),
};

constexpr Row perfGoAroundPage[] = {
    text("f_speed"), text("s_speed"), text("green_dot_speed"), text("thr_red_acc_alt"),
    text("eng_out_acc"),
};

// `align_irs` offers two words, set apart by a space, so it is written out as a Row where the
// other fields use the `text` helper.
constexpr Row initPageA[] = {
    text("flight_number"), text("company_route"), text("alternate"), text("latitude"),
    text("cost_index"), text("crz_fl_temp"), text("from_to"), text("longitude"), text("tropopause"),
    Row("align_irs").offers("align_irs text"),
};

constexpr Row initPageB[] = {
    text("taxi_fuel"), text("trip_fuel_time"), text("rte_rsv_fuel"), text("rte_rsv_pct"),
    text("altn_fuel_time"), text("final_fuel_time"), text("extra_fuel_time"), text("zfwcg_zfw"),
    text("block"), text("tow"), text("lw"), text("trip_wind"),
};

constexpr Row fuelPredictionPage[] = {
    text("destination"), text("alternate"), text("gw"), text("cg"), text("rte_rsv_fuel"),
    text("rte_rsv_pct"), text("final_fuel_time"), text("extra_fuel_time"), text("utc_dest"),
    text("utc_alt"), text("dest_efob"), text("alt_efob"), text("fob"), text("fob_contents"),
    text("cruise_temp"), text("tropopause"),
};

constexpr Row departurePage[] = {
    "fplnDepartureListHolder", text("txtOrigin"), text("runway"), text("sid"), text("trans"),
    text("txtColumnHeadings"),
};

constexpr Row flightPlanPageA[] = {
    "fplnAListHolder", text("txtBigLine1Col1"), text("txtBigLine1Col2"), text("txtBigLine1Col3"),
    text("txtBigLine1Col4"), text("txtSmallLine2Col1"), text("txtSmallLine2Col2"),
    text("txtSmallLine2Col3"), text("destination"), text("dest_time"), text("dest_dist"),
    text("dest_efob"), text("flight_number"),
};

// `trans` and `txtColumnHeadings` are on the departure page as well; the page decides which is
// meant.
constexpr Row arrivalPage[] = {
    "fplnArrivalListHolder", text("txtDestination"), text("approach"), text("via"), text("trans"),
    text("star"), text("apprVias1"), text("apprVias3"), text("txtColumnHeadings"),
};

// With a plain name, drills and binding use the same word. If a field is renamed on the page but
// not here, its row stays unbound and commands to it are dropped without an error.
constexpr Row lateralRevisionPage[] = {
    "txtOffsetLabel", "txtArrivalOrFixInfo", "txtLlXingLabel", "txtNextWptLabel", "txtHold",
    "txtNewDestLabel", "txtAirways", "txtAltn", "txtReturn", "txtEnableAltnArrow",
    "txtFromWaypoint", "txtWptPos", "txtOffset", "txtLlXing", "txtNextWpt", "txtNewDest",
    "txtEnableAltn2", "txtEnableAltn1",
};

constexpr Row airwaysPage[] = {
    "via1", "via2", "via3", "via4", "via5", "to1", "to2", "to3", "to4", "to5", "wpt_name", "text6l",
    "text6r",
};

constexpr Row holdPage[] = {
    "inb_crs", "turn_dir", "time_dist", "last_exit_utc", "last_exit_fuel", "wpt_name",
};

constexpr Row verticalRevisionPage[] = {
    "clb_spd_lim", "spd_cstr", "mach_start_wpt", "alt_cstr", "alt_error", "txt6l", "txt6c", "txt6r",
    "efob", "extra", "wpt_name",
};

// Not interchangeable with `acStatus` below: the date is SecDate here and txtSecDate there, and
// only the other list has `database`.
constexpr Row acStatusPage[] = {
    "engine_type", "active_date", "SecDate", "chg_code", "idle_factor", "perf_factor",
};

/// No display has these objects, so they are never bound.
constexpr Row acStatus[] = {
    "engine_type", "active_date", "txtSecDate", "chg_code", "idle_factor", "perf_factor",
    "database",
};
// clang-format on

struct Page {
    // The page's drill name. It is matched exactly, so the hyphen of PERF-CLIMB and the underscore
    // of SEC_INDX both matter.
    const char* id;
    // The instance name by which binding finds the page's object.
    const char* clip;
    // Must not be empty: a row counts as a page only when it has elements, and without them it
    // would take display commands itself.
    Rows fields;
};

// A field list takes effect only through its line here. The first line makes a row that drills
// call PROG, bound to `progPage`, with the fields of that list.
constexpr Page pages[] = {
    {"PROG", "progPage", progPage},
    {"RADIO-NAV", "radioNavPage", radioNavPage},
    {"PERF-TAKEOFF", "perfTakeoffPage", perfTakeoffPage},
    {"PERF-CLIMB", "perfClimbPage", perfClimbPage},
    {"PERF-CRUISE", "perfCruisePage", perfCruisePage},
    {"PERF-DESCENT", "perfDescentPage", perfDescentPage},
    {"SEC_INDX", "secIndexPage", secIndexPage},
    {"PERF-APPROACH", "perfApproachPage", perfApproachPage},
    {"PERF-GOAROUND", "perfGoAroundPage", perfGoAroundPage},
    {"INIT-A", "initPageA", initPageA},
    {"INIT-B", "initPageB", initPageB},
    {"FUEL_PRED", "fuelPredictionPage", fuelPredictionPage},
    {"FPLN_DEPARTURE", "departurePage", departurePage},
    {"FPLN", "flightPlanPageA", flightPlanPageA},
    {"FPLN_ARRIVAL", "arrivalPage", arrivalPage},
    {"LATERAL_REVISION", "lateralRevisionPage", lateralRevisionPage},
    {"AIRWAYS_PAGE", "airwaysPage", airwaysPage},
    {"HOLD_PAGE", "holdPage", holdPage},
    {"FPLN_PAGE_VERT_REV", "verticalRevisionPage", verticalRevisionPage},
    {"AC_STATUS", "acStatusPage", acStatusPage},
};

} // namespace

// The scratchpad row comes first and the 20 pages follow in table order, 21 rows in all. The
// vector may move its rows while it grows, so pointers to them can be taken only once it is in the
// table.
void addMcduEntries(MappingTable& table) {
    std::vector<MappingRow> rows = makeRows(scratchPad);
    for (const Page& page : pages)
        rows.push_back({{.name = page.clip}, {.name = page.id}, makeRows(page.fields)});
    // Assignment replaces an entry that is already under the key. `type` stays empty and
    // `filedData` false, so the entry starts out as not yet bound.
    table.entries()["FMGC"] = {.elements = std::move(rows)};
    table.entries()["ACSTATUS"] = {.elements = makeRows(acStatus)};
}

} // namespace a320::screenRows
