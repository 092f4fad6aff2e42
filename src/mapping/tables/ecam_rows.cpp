/*
 * Holds the constant row lists of the EWD, BOTTOM, STATUS and STATUS2 displays and makes table
 * entries from them. A row has the name that drills use and, where `instance` gives another, the
 * name of the object to look up. So `eng1_n1_gauge.donut` finds the `donut` within that gauge,
 * while ECAM_text and the ECAM_memo names all lead to the one `ecamText`. Rows marked `only` are
 * passed over when binding for another variant.
 */
#include "mapping/tables/screen_row.h"

namespace a320::screenRows {
namespace {

// clang-format off
constexpr Row ewd[] = {
    Row("eng1_n1_gauge.donut").instance("donut"), Row("eng2_n1_gauge.donut").instance("donut"),
    Row("eng1_epr_gauge.donut").instance("donut").only("EISI"),
    Row("eng2_epr_gauge.donut").instance("donut").only("EISI"),
    Row("slat_flap_position").offers("gotoAndPlay").starts(Row::Empty), "eng1_n2_bg", "eng2_n2_bg",
    "eng1_avail", "eng2_avail", "s_text", "f_text", "slat_flap_locked",
    pointer("eng1_epr_gauge").only("EISI"), pointer("eng1_egt_gauge"), pointer("eng1_n1_gauge"),
    pointer("eng2_epr_gauge").only("EISI"), pointer("eng2_egt_gauge"), pointer("eng2_n1_gauge"),
    Row("idle").offers("gotoAndPlay"), text("N1_mode").only("EISI"), pointer("eng1_n2"),
    pointer("eng2_n2"), "THRUST_LIMIT_MODE", text("EPR_RATING_LIMIT").only("EISI"),
    text("EPR_RATING_LIMIT_0").only("EISI"), pointer("eng1_FUEL_FLOW"), pointer("eng2_FUEL_FLOW"),
    "FOB_amber_half_box", text("FOB"), "flaps", Row("flap_indicator").offers("gotoAndPlay color"),
    Row("flap_text").only("EISI").offers("color"), Row("slat_indicator").offers("color"),
    "ecamText", Row("ECAM_text").instance("ecamText").offers("addColourText"),
    Row("ECAM_memo").instance("ecamText").offers("addColourText"),
    Row("ECAM_memo_abnormal").instance("ecamText").offers("addColourText"),
    Row("ECAM_memo_normal").instance("ecamText").offers("addColourText"), "green_arrow", "sts",
    Row("eng1_epr_amber_cover").only("EISI"), "eng1_egt_amber_cover", "eng1_n1_amber_cover",
    Row("eng2_epr_amber_cover").only("EISI"), "eng2_egt_amber_cover", "eng2_n1_amber_cover",
    "eng1_n2_amber_cover", "eng2_n2_amber_cover", "eng1_FUEL_FLOW_amber_cover",
    "eng2_FUEL_FLOW_amber_cover", Row("eng1_n1_gauge.amber_line").instance("amber_line"),
    Row("eng1_n1_gauge.red_line").instance("red_line"),
    Row("eng2_n1_gauge.amber_line").instance("amber_line"),
    Row("eng2_n1_gauge.red_line").instance("red_line"), "FOB_amber_cover",
};

// `only` covers just its own row: on a variant other than ENH, ISA stays unbound but
// ISA_AMBER_COVER is still looked up.
constexpr Row bottom[] = {
    text("TAT"), text("SAT"), "CLOCK_HOURS", "CLOCK_MINUTES", text("GW"), "TAT_AMBER_COVER",
    "SAT_AMBER_COVER", "CLOCK_AMBER_COVER", Row("ISA").only("ENH"), "ISA_AMBER_COVER",
};

// Three names share `statusText`. A `visible` command on the row of that very name shows or hides
// the whole object, but on STATUS_main or STATUS_inop it reaches only the children that bear that
// name.
constexpr Row status[] = {
    "green_arrow", "statusText", Row("STATUS_main").instance("statusText").offers("addColourText"),
    Row("STATUS_inop").instance("statusText").offers("addColourText"),
};
// clang-format on

} // namespace

void addEcamEntries(MappingTable& table) {
    addEntry(table, "EWD", ewd);
    addEntry(table, "BOTTOM", bottom);
    // The two status displays read one list but get separate entries, so each has its own bound
    // objects and parameter records. A row added to the list appears in both.
    addEntry(table, "STATUS", status);
    addEntry(table, "STATUS2", status);
}

} // namespace a320::screenRows
