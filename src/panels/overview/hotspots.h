/*
 * Ties each clickable place in the overview to what it opens and to the label shown for it. The
 * flight deck panel set walks the table to arm the sprites of these names, and looks entries up by
 * name or by id.
 */
#pragma once

#include <QString>

namespace a320 {

/// A place in the overview picture that opens a panel or a display group.
struct Hotspot {
    // Also the name of the child sprite that takes the pointer, so the drawing must use the same
    // one.
    const char* name;
    const char* id;
    // Not unique: RAIN stands for both RAIN_1 and RAIN_2, so it cannot serve as a key.
    const char* callout;

    // The prefix alone decides: panel_12 opens the panel FUEL, while screen_FO goes to the display
    // groups.
    bool opensPanel() const { return std::string_view(name).starts_with("panel_"); }
};

// Names and ids must stay unique, since a lookup takes the first match.
inline constexpr Hotspot hotspots[] = {
    {"panel_1", "ADIRS", "ADIRS"},
    {"panel_2", "FLT_CTL_1", "FLT CTL"},
    {"panel_3", "EVAC", "EVAC"},
    {"panel_4", "EMER_ELEC", "EMER ELEC"},
    {"panel_5", "GPWS", "GPWS"},
    {"panel_6", "RCDR", "RCDR"},
    {"panel_7", "OXYGEN", "OXYGEN"},
    {"panel_8", "CALLS", "CALLS"},
    {"panel_9", "RAIN_1", "RAIN"},
    {"panel_10", "FIRE", "FIRE"},
    {"panel_11", "HYD", "HYD"},
    {"panel_12", "FUEL", "FUEL"},
    {"panel_13", "ELEC", "ELEC"},
    {"panel_14", "AIR_COND", "AIR COND"},
    {"panel_15", "SERVICES", "SERVICES"},
    {"panel_16", "ACP_RMP_3", "ACP/RMP 3"},
    {"panel_17", "FLT_CTL_2", "FLT CTL"},
    {"panel_18", "CARGO_SMOKE", "CARGO SMOKE"},
    {"panel_19", "VENTILATION", "VENTILATION"},
    {"panel_20", "ENG", "ENG"},
    {"panel_21", "RAIN_2", "RAIN"},
    {"panel_22", "CAPT_EFIS", "CAPT EFIS"},
    {"panel_23", "FCU", "FCU"},
    {"panel_24", "FO_EFIS", "FO EFIS"},
    {"panel_25", "GEAR_IND_TERR", "GEAR IND + TERR"},
    {"panel_26", "CLOCK", "CLOCK"},
    {"panel_27", "GEAR_LEVER", "GEAR LEVER"},
    {"panel_28", "EIS_SWITCHING", "EIS SWITCHING"},
    {"panel_29", "ECAM_SWITCHING", "ECAM SWITCHING"},
    {"panel_30", "THRUST_LEVERS", "THRUST LEVERS"},
    {"panel_31", "ENG_MASTER_SWITCHES", "ENG"},
    {"panel_32", "SPEED_BRAKES", "SPEED BRAKES"},
    {"panel_33", "RUDDER_TRIM", "RUDDER TRIM"},
    {"panel_34", "FLAP_LEVER", "FLAP LEVER"},
    {"panel_35", "PARK_BRAKE", "PARK BRAKE"},
    {"panel_36", "ACP_RMP_1", "ACP/RMP 1"},
    {"panel_37", "LIGHTING_1", "LIGHTING"},
    {"panel_38", "WX_RADAR", "WX RADAR"},
    {"panel_39", "ACP_RMP_2", "ACP/RMP 2"},
    {"panel_40", "LIGHTING_2", "LIGHTING"},
    {"panel_41", "TRANSPONDER", "TRANSPONDER"},
    {"panel_42", "AUDIO_SWITCHING", "AUDIO SWITCHING"},
    {"panel_46", "FMGC", "FMGC"},
    {"screen_CAPT", "CAPT_PFD_ND", "Captain PFD/ND"},
    {"screen_EWDSD", "EWD_SD", "EWD/SD"},
    {"screen_FO", "FO_PFD_ND", "Fo PFD/ND"},
};

} // namespace a320
