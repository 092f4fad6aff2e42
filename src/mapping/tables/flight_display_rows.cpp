/*
 * Declares the rows of the primary flight and navigation displays and adds an entry for each
 * pilot's side. Several drill names can lead to one object: vls, speed_bug and buss all bind to
 * `speed_tape`, which can tell them apart by the name in the XmlData that a position command hands
 * over. Both sides are built from the same lists, and the first officer's PFD is then adjusted.
 */
#include "mapping/tables/screen_row.h"

namespace a320::screenRows {
namespace {

// clang-format off
constexpr Row pfd[] = {
    position("vls").instance("speed_tape"), Row("alpha_prot").instance("speed_tape"),
    Row("alpha_max").instance("speed_tape"), "pfd_blank_screen", position("speed_tape"),
    position("speed_bug").instance("speed_tape"), position("buss").instance("speed_tape"),
    position("vsi_gps_cover"), position("ALTIMETER_AMBER_LINES"), "altGreenNumbers",
    position("high_speed_barbers_pole").instance("speed_tape"), "mach",
    Row("fma1_box").offers("play"), Row("fma2_box").offers("play"), Row("fma3_box").offers("play"),
    Row("fma4a_box").offers("play"), pointer("vsi"), position("low_speed_prot"),
    position("speed_trend_up"), position("speed_trend_down"), position("di"),
    Row("altimeter_tape").offers("altiPosition").starts(Row::Tweened), position("ah"),
    position("fd_pitch_bar"), position("fd_roll_bar"), text("altitude_marker_number"),
    text("rad_alt"), "green_speeds", "vfe_next", "high_speed_barbers_pole_with_flap",
    "high_speed_barbers_pole_with_flap_line", "high_speed_barbers_pole_line", "altimeter",
    "altitude_marker", "roll_protection_marker_LHS", "roll_protection_marker_RHS", "fma1", "fma1b",
    "fma2", "fma2b", "fma2c", "fma3", "fma3b", "fma4a", "fma4b", "fma4c", "fma5a", "fma5b", "fma5c",
    "spd_red_cover", "spd_sel_red_warning", "att_red_cover", "alt_red_cover", "alt_sel_red_warning",
    "hdg_red_cover", "red_fd", "pressure_setting", "ils", "blue_track_line", "bird", "red_ra",
    pointer("ILS_DME"), Row("fma2_box_large").starts(Row::TweenedWithoutEase),
    Row("ILS_NM").starts(Row::TweenedWithoutEase), Row("loc_bug").instance("ils"),
    Row("gs_bug").instance("ils"),
};

// hdg_red_cover is in the PFD list as well. The two do not clash, because each display has an
// entry of its own.
constexpr Row nd[] = {
    "nd_blank_screen", "tcas_message", "hdg_red_cover", "tas_green_dashes", "DME1", "DME2",
    "nd_route",
};
// clang-format on

} // namespace

void addFlightDisplayEntries(MappingTable& table) {
    addEntry(table, "CAPT_PFD", pfd);
    addEntry(table, "CAPT_ND", nd);
    addEntry(table, "FO_ND", nd);

    // Only this entry's rows are changed; the captain's keep their property. The reference holds
    // because a std::map does not move its entries when others are added.
    MappingEntry& foPfd = addEntry(table, "FO_PFD", pfd);
    // Both names must stay in `pfd`, spelt exactly like this: findRow gives null for a name it
    // does not find, and the result is used directly.
    for (const char* name : {"vls", "high_speed_barbers_pole"})
        findRow(foPfd.elements, name)->xmlData.property.clear();
}

} // namespace a320::screenRows
