/*
 * Lists the objects that a drill can address on each of the twelve system pages, and puts each
 * list into the screen table under the page's key. A list is an array of Row built at compile
 * time; addSystemPageEntries hands it to addEntry, which makes one mapping row of each. A bare
 * string is an object in every variant with no command on offer. text and position add one
 * command, and pointer adds pointerPosition with starting values for a movement. An object name
 * may stand on several pages with different settings, since each page has its own entry.
 */
#include "mapping/tables/screen_row.h"

namespace a320::screenRows {
namespace {

// clang-format off
constexpr Row apu[] = {
    "GEN_GREEN_ARROW", "GEN_BOX", pointer("APU_GEN_LOAD"), pointer("APU_GEN_VOLTAGE"),
    pointer("APU_GEN_FREQUENCY"), "GEN_LOAD_PERCENTAGE", "GEN_VOLTAGE_VOLTAGE",
    "GEN_FREQUENCY_FREQUENCY", "BLEED_GREEN_ARROW", "BLEED_VALVE", text("APU_BLEED_PSI"),
    pointer("N1_gauge"),
    pointer("EGT_gauge").offers("update_CAUTION_EGT_pointer update_MAX_EGT_pointer"),
    pointer("MAX_EGT_pointer"), "GEN_COVER", "GEN_FREQUENCY_AMBER_COVER", "N1_cover", "EGT_cover",
    "BLEED_AMBER_COVER", "AVAIL", "BLEED_PSI_PSI", "FUEL_LO_PR", "FLAP_OPEN", "LOW_OIL_LEVEL",
    "APU_GEN_TEXT_WHITE",
};

// ENG1_PRECOOLER_TEMP and ENG2_PRECOOLER_TEMP both end up offering pointerPosition, but in
// different ways. The first is a pointer, so its parameters start at value 100, time 2 and an
// ease. The second only names the command and keeps the Plain defaults, which give a null value
// and leave time and ease unset here.
constexpr Row bleed[] = {
    "MAIN_PACK_LINE", pointer("PACK1_OUTLET_TEMP"), pointer("PACK1_BYPASS_VALVE"),
    pointer("PACK1_COMPRESSOR_OUTLET_TEMP"), "PACK1_OUTLET_TEMP_DEGREES",
    "PACK1_COMPRESSOR_OUTLET_TEMP_DEGREES", pointer("PACK1_FLOW"), "PACK1_FLOW_CONTROL_VALVE",
    "RAM_AIR_INLET_LINE", "RAM_AIR_INLET_VALVE", "PACK1_LINE", "PACK2_LINE",
    pointer("PACK2_OUTLET_TEMP"), pointer("PACK2_BYPASS_VALVE"),
    pointer("PACK2_COMPRESSOR_OUTLET_TEMP"), "PACK2_OUTLET_TEMP_DEGREES", pointer("PACK2_FLOW"),
    "PACK2_FLOW_CONTROL_VALVE", "CROSS_BLEED_LINE1", "CROSS_BLEED_LINE2", "CROSS_BLEED_VALVE",
    "GRD", pointer("ENG1_PRECOOLER_PR"), pointer("ENG1_PRECOOLER_TEMP"), "ENG1_PRECOOLER_PR_PSI",
    "ENG1_PRECOOLER_TEMP_DEGREES", "APU_BLEED_LINE", "APU_BLEED_VALVE", "APU_BLEED_LINE2",
    pointer("ENG2_PRECOOLER_PR"), Row("ENG2_PRECOOLER_TEMP").offers("pointerPosition"),
    "ENG2_PRECOOLER_PR_PSI", "ENG2_PRECOOLER_TEMP_DEGREES", "ENG1_BLEED_VALVE", "ENG1_HP_LINE",
    "ENG1_HP_VALVE", "ENG2_BLEED_VALVE", "ENG2_HP_LINE", "ENG2_HP_VALVE", "LEFT_ANTI_ICE",
    "RIGHT_ANTI_ICE",
};

// text() changes only the commands on offer. The temperatures therefore keep the Plain defaults,
// while the three trim air valves, being pointers, start with value 100, time 2 and
// Quadratic.easeOut.
constexpr Row cond[] = {
    "PACK_REG", "CAB_FAN1", "CAB_FAN2", text("CKPT_TEMP"), text("CKPT_DUCT_TEMP"),
    text("FWD_CABIN_TEMP"), text("FWD_CABIN_DUCT_TEMP"), text("AFT_CABIN_TEMP"),
    text("AFT_CABIN_DUCT_TEMP"), pointer("CKPT_TRIM_AIR_VALVE"), "CKPT_TRIM_AIR_VALVE_LINE",
    pointer("FWD_CABIN_TRIM_AIR_VALVE"), "FWD_CABIN_TRIM_AIR_VALVE_LINE",
    pointer("AFT_CABIN_TRIM_AIR_VALVE"), "AFT_CABIN_TRIM_AIR_VALVE_LINE", "HOT_AIR_VALVE",
    "ALTN_MODE",
};

// offers() on a pointer loses nothing: commands and isPointer are separate fields, and makeRows
// puts pointerPosition in front later. CABIN_PSI thus offers pointerPosition, then text. On a
// text() or position() row the same call would replace the command already there, because offers()
// sets the whole list and does not append to it.
constexpr Row cruise[] = {
    text("FUEL_USED_ENG1"), "FUEL_USED_ENG1_AMBER_LINE", "ENG1_OIL_QUANTITY", "ENG1_OIL_QUANTITY_0",
    text("FUEL_USED_ENG2"), "FUEL_USED_ENG2_AMBER_LINE", "ENG2_OIL_QUANTITY", "ENG2_OIL_QUANTITY_0",
    pointer("ENG1_N1_VIBRATION").offers("text"), pointer("ENG2_N1_VIBRATION").offers("text"),
    pointer("ENG1_N2_VIBRATION").offers("text"), pointer("ENG2_N2_VIBRATION").offers("text"),
    "LDG_ELEV_AUTO_MAN", "LDG_ELEV", "LDG_ELEV_FT", "CABIN_VS", "CABIN_VS_ARROW", "CABIN_ALT",
    pointer("CABIN_PSI").offers("text"), "CABIN_PSI_0", "CKPT_TEMP", "FWD_CABIN_TEMP",
    "AFT_CABIN_TEMP", "FUEL_USED_TOTAL",
};

// OXYGEN_PRESSURE is the one row here that offers a command. A door and its label are separate
// objects, so DOOR_1L_DOOR and DOOR_1L_LABEL have a row each.
constexpr Row door[] = {
    "AVIONICS_DOOR1_LABEL", "AVIONICS_DOOR3_LABEL", "DOOR_1L_LABEL", "AVIONICS_DOOR2_LABEL",
    "AVIONICS_DOOR1_DOOR", "AVIONICS_DOOR3_DOOR", "AVIONICS_DOOR4_DOOR", "DOOR_1L_DOOR",
    "DOOR_1R_DOOR", "AVIONICS_DOOR2_DOOR", "FWD_CARGO_DOOR", "EMER_EXIT_FWD_L", "EMER_EXIT_AFT_L",
    "DOOR_2L_DOOR", "EMER_EXIT_FWD_R", "EMER_EXIT_AFT_R", "AFT_CARGO_DOOR", "BULK_DOOR",
    "DOOR_2R_DOOR", "DOOR_2L_LABEL", text("OXYGEN_PRESSURE"), "REGUL_LO_PR", "CABIN_VS",
    "AVIONICS_DOOR4_LABEL", "DOOR_1R_LABEL", "FWD_CARGO_DOOR_LABEL", "AFT_CARGO_DOOR_LABEL",
    "BULK_DOOR_LABEL", "DOOR_2R_LABEL", "EMER_EXIT_L_SLIDE", "EMER_EXIT_R_SLIDE", "DOOR_1L_SLIDE",
    "DOOR_1R_SLIDE", "EMER_EXIT_L_SLIDE", "EMER_EXIT_R_SLIDE", "DOOR_2L_SLIDE", "DOOR_2R_SLIDE",
};

// The list given to offers() is split at spaces, so "text colour" becomes two commands, text and
// colour, in that order. APU_GEN_LOAD, APU_GEN_VOLTAGE and APU_GEN_FREQUENCY are bare here but
// pointers in the APU list, and a change to one list leaves the other as it was.
constexpr Row elec[] = {
    "BAT1_TEXT", text("BAT1_VOLTAGE"), text("BAT1_CURRENT"), "BAT1_VOLTAGE_VOLTAGE",
    "BAT1_CURRENT_CURRENT", "BAT1_TO_DC_BAT_BUS_LINE", "DC_BAT_BUS", "BAT2_TEXT",
    text("BAT2_VOLTAGE"), text("BAT2_CURRENT"), "BAT2_VOLTAGE_VOLTAGE", "BAT2_CURRENT_CURRENT",
    "DC_BUS1", "ESS_TR_TO_DC_ESS_BUS_LINE", "DC_BUS1_TO_DC_ESS_BUS_LINE", "BAT2_TO_DC_BAT_BUS_LINE",
    "APU_GEN_OFF", "APU_GEN_TEXT", "GEN2_LINE", "GEN2_LINE", "DC_BUS1_TO_DC_BUSES_LINE",
    "DC_BUS1_TO_DC_BAT_BUS_LINE", "DC_BUS2_TO_DC_BAT_BUS_LINE2", "DC_BUS2_TO_DC_BAT_BUS_LINE1",
    "DC_BUS2", "TR2_TO_DC_BUS2_LINE", "TR1_TO_DC_BUS1_LINE", "TR1_TEXT",
    Row("TR1_VOLTAGE").offers("text colour"), Row("TR1_CURRENT").offers("text colour"),
    "TR1_VOLTAGE_VOLTAGE", "TR1_CURRENT_CURRENT", "AC_BUS1_TO_TR1_LINE", "DC_ESS_BUS",
    "ESS_TR_TO_DC_ESS_BUS_ARROW", "ESS_TR_TEXT", "ESS_TR_OFF", text("ESS_TR_CURRENT"),
    text("ESS_TR_VOLTAGE"), "EMER_GEN_TEXT", "EMER_GEN_OFF", text("EMER_GEN_FREQUENCY"),
    text("EMER_GEN_VOLTAGE"), "EMER_GEN_TO_AC_ESS_BUS_LINE", "AC_ESS_BUS_TO_ESS_TR_LINE",
    "EMER_GEN_TO_ESS_TR_LINE", "EMER_GEN_TO_AC_ESS_BUS_ARROW", "TR2_TEXT",
    Row("TR2_VOLTAGE").offers("text colour"), Row("TR2_CURRENT").offers("text colour"),
    "TR2_VOLTAGE_VOLTAGE", "TR2_CURRENT_CURRENT", "AC_BUS2_TO_TR2_LINE", "AC_BUS1", "GEN1_LINE",
    "AC_BUS1_TO_AC_ESS_BUS_LINE", "MAIN_LINE2", "MAIN_LINE1", "MAIN_LINE3", "MAIN_LINE4",
    "MAIN_LINE5", "MAIN_LINE6", "MAIN_LINE7", "GEN_TO_AC_BUS2_LINE", "AC_ESS_BUS", "AC_BUS2",
    "AC_SHED", "AC_BUS2_TO_AC_ESS_BUS_LINE", "GEN1_TEXT", pointer("GEN1_LOAD"),
    pointer("GEN1_VOLTAGE"), pointer("GEN1_FREQUENCY"), "GEN1_LOAD_PERCENTAGE",
    "GEN1_VOLTAGE_VOLTAGE", "GEN1_FREQUENCY_FREQUENCY", "APU_GEN_TEXT_WHITE", "APU_GEN_LOAD",
    "APU_GEN_VOLTAGE", "APU_GEN_FREQUENCY", "APU_GEN_LOAD_PERCENTAGE", "APU_GEN_VOLTAGE_VOLTAGE",
    "APU_GEN_FREQUENCY_FREQUENCY", "EXT_PWR_NOT_AVAIL", "GEN2_TEXT", pointer("GEN2_LOAD"),
    pointer("GEN2_VOLTAGE"), pointer("GEN2_FREQUENCY"), "GEN2_LOAD_PERCENTAGE",
    "GEN2_VOLTAGE_VOLTAGE", "GEN2_FREQUENCY_FREQUENCY", "IDG1_LO_PR", "IDG1_TEMP_DEGREES",
    text("IDG1_TEMP"), text("IDG2_TEMP"), "IDG2_TEMP_DEGREES", "IDG2_LO_PR", "IDG1_TEXT",
    "IDG1_NUMBER", "IDG2_TEXT", "IDG2_NUMBER", "GALLEY_SHED", "BAT1_OFF", "BAT2_OFF", "GEN1_OFF",
    "APU_NOT_AVAIL", "GEN2_OFF", "IDG1_DISC", "IDG2_DISC", "DC_SHED", "EXT_PWR_LINE",
    "EXT_PWR_TEXT", "APU_LINE", "elec_APU_GEN_OFF",
};

// The eight rows with a dotted name are second names for objects that also have a plain row:
// engine_ignition.eng1_start_valve and eng1_start_valve both carry the instance eng1_start_valve.
// They need instance(), since a row otherwise takes its whole name, dot included, as the instance
// name. The two names do not share settings: ENG1_START_VALVE_PSI offers text, its dotted twin
// offers nothing. If the instance is renamed, both rows have to follow.
constexpr Row engine[] = {
    "FUEL_USED_ENG1", "FUEL_USED_ENG1_AMBER_LINE", "FUEL_USED_ENG2", "FUEL_USED_ENG2_AMBER_LINE",
    pointer("ENG1_OIL_QUANTITY").offers("text"), pointer("ENG2_OIL_QUANTITY").offers("text"),
    pointer("ENG1_OIL_PRESSURE"), pointer("ENG2_OIL_PRESSURE"), pointer("ENG1_OIL_TEMP"),
    pointer("ENG2_OIL_TEMP"), "engine_ignition", "eng1_start_valve", "eng1_ignition_A",
    "eng1_ignition_B", text("ENG1_START_VALVE_PSI"), "eng2_ignition_A", "eng2_ignition_B",
    "eng2_start_valve", text("ENG2_START_VALVE_PSI"),
    Row("ENG1_NACELLE_TEMP").offers("test textPulsing"),
    Row("ENG2_NACELLE_TEMP").offers("test textPulsing"),
    pointer("ENG1_N1_VIBRATION").offers("text"), pointer("ENG2_N1_VIBRATION").offers("text"),
    pointer("ENG1_N2_VIBRATION").offers("text"), pointer("ENG2_N2_VIBRATION").offers("text"),
    Row("engine_ignition.ENG1_START_VALVE_PSI").instance("ENG1_START_VALVE_PSI"),
    Row("engine_ignition.ENG2_START_VALVE_PSI").instance("ENG2_START_VALVE_PSI"),
    Row("engine_ignition.eng1_start_valve").instance("eng1_start_valve"),
    Row("engine_ignition.eng2_start_valve").instance("eng2_start_valve"),
    Row("engine_ignition.eng1_ignition_A").instance("eng1_ignition_A"),
    Row("engine_ignition.eng1_ignition_B").instance("eng1_ignition_B"),
    Row("engine_ignition.eng2_ignition_A").instance("eng2_ignition_A"),
    Row("engine_ignition.eng2_ignition_B").instance("eng2_ignition_B"),
    "NACELLE_TEMP_TEXT_AND_LINES",
};

// RUDDER_POSITION and RUDDER_TRIM are the only pointers here, so the aileron and elevator
// positions start with a null value. PITCH_TRIM offers text and textPulsing as two commands.
constexpr Row fctl[] = {
    "LETTER_G1", "LETTER_B1", "LETTER_Y1", "LEFT_WING_SPOILER5", "LEFT_WING_SPOILER4",
    "LEFT_WING_SPOILER3", "LEFT_WING_SPOILER2", "LEFT_WING_SPOILER1", "RIGHT_WING_SPOILER1",
    "RIGHT_WING_SPOILER2", "RIGHT_WING_SPOILER3", "RIGHT_WING_SPOILER4", "RIGHT_WING_SPOILER5",
    "LEFT_AILERON_POSITION_AMBER_COVER", "LETTER_B2", "LETTER_G2", "ELAC1", "ELAC2", "SEC1", "SEC2",
    "SEC3", "RIGHT_AILERON_POSITION_AMBER_COVER", "LETTER_B3", "LETTER_G3", "LETTER_G4",
    "LETTER_Y2", Row("PITCH_TRIM").offers("text textPulsing"), "PITCH_TRIM_0",
    "PITCH_TRIM_DIRECTION", "LETTER_B5", "LETTER_G6", "LEFT_ELEVATOR_POSITION", "LETTER_G5",
    "LETTER_B4", "LETTER_Y3", pointer("RUDDER_POSITION"), pointer("RUDDER_TRIM"),
    "RIGHT_ELEVATOR_POSITION", "LETTER_Y4", "LETTER_B6", "RUDDER_POSITION_AMBER_COVER",
    "LEFT_AILERON_SCALE", "RIGHT_AILERON_SCALE", "LEFT_ELEVATOR_SCALE", "RIGHT_ELEVATOR_SCALE",
    "RUDDER_SCALE", "PITCH_TRIM_TEXT", "LEFT_AILERON_POSITION", "RIGHT_AILERON_POSITION",
};

// Some rows exist in part of the variants. only("EISI") limits a row to one, and only("EISII ENH")
// is split at the space into two names; with a comma in its place it would stay one word. A row
// without only() has an empty list, which means every variant. LEFT_WING_MAIN_LINE1 and
// LEFT_WING_MAIN_LINE2 belong to EISI, LEFT_WING_MAIN_LINE3 to EISII and ENH, so no variant has
// all three.
constexpr Row fuel[] = {
    "RIGHT_WING_TRANSFER_VALVES", "fuel_title", text("USED_ENG1"), "USED_ENG1_AMBER_LINES1",
    "USED_ENG1_AMBER_LINES2", text("FOB"), "FOB_AMBER_BOX", text("USED_ENG2"),
    "USED_ENG2_AMBER_LINES1", "USED_ENG2_AMBER_LINES2",
    Row("LEFT_WING_MAIN_LINE3").only("EISII ENH"), "ENG1_VALVE",
    Row("LEFT_WING_MAIN_LINE2").only("EISI"), Row("LEFT_WING_MAIN_LINE1").only("EISI"),
    Row("APU_VALVE").only("EISI"), Row("APU_LINE1").only("EISI"), Row("X_FEED_LINE1").only("EISI"),
    "X_FEED_VALVE", Row("X_FEED_LINE2").only("EISI"), Row("RIGHT_WING_MAIN_LINE1").only("EISI"),
    Row("RIGHT_WING_MAIN_LINE2").only("EISI"), "ENG2_VALVE",
    Row("RIGHT_WING_MAIN_LINE3").only("EISII ENH"), "LEFT_TANK_PUMPS_LINE",
    Row("LEFT_TANK_PUMP1_LINE").only("EISI"), "LEFT_TANK_PUMP1",
    Row("LEFT_TANK_PUMP2_LINE").only("EISI"), "LEFT_TANK_PUMP2", "CENTRE_TANK_PUMP1_LINE2",
    "CENTRE_TANK_PUMP1_LINE1", "CENTRE_TANK_PUMP1", "CENTRE_TANK_PUMP2_LINE2",
    "CENTRE_TANK_PUMP2_LINE1", "CENTRE_TANK_PUMP2", Row("RIGHT_TANK_PUMP1_LINE").only("EISI"),
    "RIGHT_TANK_PUMP1", "RIGHT_TANK_PUMPS_LINE", Row("RIGHT_TANK_PUMP2_LINE").only("EISI"),
    "RIGHT_TANK_PUMP2", "LEFT_OUTER_TANK_AMBER_BOX", "LEFT_OUTER_TANK_AMBER_LINES", "LEFT_OUTER",
    "LEFT_WING_TRANSFER_VALVES", "LEFT_INNER", "LEFT_INNER_TANK_AMBER_LINES",
    "CENTRE_TANK_AMBER_BOX", text("CENTRE"), "RIGHT_INNER", "RIGHT_INNER_TANK_AMBER_LINES",
    "RIGHT_OUTER_TANK_AMBER_BOX", "RIGHT_OUTER", "RIGHT_OUTER_TANK_AMBER_LINES",
    text("TEMPERATURE_LEFT_OUTER"), text("CENTRE_TANK_AMBER_LINES"), text("TEMPERATURE_LEFT_INNER"),
    text("TEMPERATURE_RIGHT_INNER"), text("TEMPERATURE_RIGHT_OUTER"), text("USED_TOTAL"),
    text("FUEL_FLOW"),
};

// The three quantity rows join position() with starts(Row::Tweened): they offer position, not
// pointerPosition, yet begin with value 100, time 2 and an ease as a pointer does. starts() leaves
// isPointer false, and that flag alone decides whether makeRows adds pointerPosition.
constexpr Row hyd[] = {
    "g_hyd_label", pointer("G_text"), "g_pressure_line1", "g_pressure_line2", "G_pump",
    "g_pressure_line3", "G_fire_valve", "g_pressure_line4", "eng1_number", "B_rat", "b_hyd_label",
    pointer("B_text").offers("text"), "b_pressure_line1", "ptu", "b_pressure_line2", "B_pump",
    "b_pressure_line3", "B_elec_pump_ovht", "eng2_number", "y_hyd_label", pointer("Y_text"),
    "y_pressure_line1", "y_pressure_line2", "Y_pump", "y_pressure_line3", "Y_fire_valve",
    "y_pressure_line4", "Y_elec_pump_ovht", "G_rsvr_lo_air_press", "G_pump_ovht",
    position("g_hyd_quantity").starts(Row::Tweened), "B_rsvr_lo_air_press", "B_pump_ovht",
    position("b_hyd_quantity").starts(Row::Tweened), "Y_rsvr_lo_air_press", "Y_pump_ovht",
    position("y_hyd_quantity").starts(Row::Tweened), "G_AMBER_COVER", "B_AMBER_COVER",
    "Y_AMBER_COVER", "g_hyd_contents_amber_crosses", "b_hyd_contents_amber_crosses",
    "y_hyd_contents_amber_crosses", "g_hyd_quantity_line", "b_hyd_quantity_line",
    "y_hyd_quantity_line",
};

// CABIN_VS and CABIN_ALT are pointers that also offer text here, whereas the CRUISE list has them
// as bare names. Settings made here do not carry over to that page.
constexpr Row press[] = {
    pointer("CABIN_PSI").offers("text"), pointer("CABIN_VS").offers("text"), "LDG_ELEV_AUTO_MAN",
    text("LDG_ELEV"), "LDG_ELEV_FT", pointer("CABIN_ALT").offers("text"), "SYS1", "MAN_SYS", "SYS2",
    pointer("OUTFLOW_VALVE_POSITION"), "SAFETY_VALVE_POSITION", "INLET_VALVE_POSITION",
    "EXTRACT_VALVE_POSITION", "PACK1", "PACK2", "VENT_TEXT",
};

// The last eight rows belong to ENH alone. The ten spoiler names also stand in the FCTL list; the
// two sets stay apart because they sit under different keys.
constexpr Row wheel[] = {
    "NOSE_GEAR_UPLOCK", "NOSE_GEAR_LEFT_DOOR", "NOSE_GEAR_RIGHT_DOOR", "NOSE_GEAR2", "NOSE_GEAR1",
    "LEFT_MAIN_GEAR_UPLOCK", "LEFT_MAIN_GEAR_DOOR", "LEFT_MAIN_GEAR2", "LEFT_MAIN_GEAR1",
    "RIGHT_MAIN_GEAR_UPLOCK", "RIGHT_MAIN_GEAR_DOOR", "RIGHT_MAIN_GEAR2", "RIGHT_MAIN_GEAR1",
    "arc1", "LEFT_OUTER_WHEEL_TEMP", "ASKID_GREEN_LINES1", "arc2", pointer("LEFT_INNER_WHEEL_TEMP"),
    "ASKID_GREEN_LINES2", "STEERING", "LG_CTL", "ASKID", "ALTN_BRK", "AUTO_BRK", "arc3",
    pointer("RIGHT_INNER_WHEEL_TEMP"), "ASKID_GREEN_LINES3", "arc4",
    pointer("RIGHT_OUTER_WHEEL_TEMP"), "ASKID_GREEN_LINES4", "LEFT_WING_SPOILER5",
    "LEFT_WING_SPOILER4", "LEFT_WING_SPOILER3", "LEFT_WING_SPOILER2", "LEFT_WING_SPOILER1",
    "RIGHT_WING_SPOILER1", "RIGHT_WING_SPOILER2", "RIGHT_WING_SPOILER3", "RIGHT_WING_SPOILER4",
    "RIGHT_WING_SPOILER5", "LEFT_OUTER_WHEEL_TEMP_COVER", "LEFT_INNER_WHEEL_TEMP_COVER",
    "RIGHT_INNER_WHEEL_TEMP_COVER", "RIGHT_OUTER_WHEEL_TEMP_COVER", Row("ASKID_1").only("ENH"),
    Row("ASKID_2").only("ENH"), Row("NORM_BRK_HYD_SUPPLY").only("ENH"),
    Row("ALTN_BRK_HYD_SUPPLY").only("ENH"), Row("ACCU_PR").only("ENH"),
    Row("STEERING_HYD_SUPPLY").only("ENH"), Row("NORM_BRK").only("ENH"),
    Row("ACCU_PR_ARROW").only("ENH"),
};
// clang-format on

} // namespace

// An array reaches the table only through a line here. The span that addEntry takes gets its
// length from the array, so a row can be added to a list without touching a count. Running this
// again on the same table replaces the twelve entries and does not add their rows twice.
void addSystemPageEntries(MappingTable& table) {
    // EGT_gauge in this list offers three commands: pointerPosition first, then
    // update_CAUTION_EGT_pointer and update_MAX_EGT_pointer. MAX_EGT_pointer is also an object
    // with a pointer row of its own.
    addEntry(table, "APU", apu);
    addEntry(table, "BLEED", bleed);
    addEntry(table, "COND", cond);
    addEntry(table, "CRUISE", cruise);
    addEntry(table, "DOOR", door);
    addEntry(table, "ELEC", elec);
    addEntry(table, "ENGINE", engine);
    addEntry(table, "FCTL", fctl);
    addEntry(table, "FUEL", fuel);
    addEntry(table, "HYD", hyd);
    addEntry(table, "PRESS", press);
    addEntry(table, "WHEEL", wheel);
}

} // namespace a320::screenRows
