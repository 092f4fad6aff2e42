/*
 * Builds the table of panel controls that a drill can name, and answers whether an action on one
 * of them can complete a key. listRows holds the one list of panels and hands each panel, with its
 * rows, to a callable. The mapping constructor passes a callable that turns the rows into mapping
 * entries through makeRow; actionCanCount passes another that gathers the countable names into a
 * set on its first call. Both read the same rows, so a control added in listRows reaches the two
 * of them together.
 */
#include "mapping/tables/panel_table.h"

#include "mapping/name_tables.h"

#include <set>
#include <tuple>

namespace a320 {
namespace {

using Table = ControllablePanelObjectMapping;

/// A bare name is a control of that instance name on which any action completes a key.
struct Row {
    // Left implicit so that a plain string inside a braced list becomes a row, as in {"elac1",
    // "sec1", "fac1"}.
    Row(const char* drillName) : name(drillName), instanceName(drillName) {}

    // The setters return a reference to the row they change, so that calls chain on a temporary.
    // Copy the result before the full expression ends; a reference kept beyond it would dangle.
    Row& instance(const char* value) {
        instanceName = value;
        return *this;
    }

    /// A light or a readout, which takes no action, or a name that no drawing holds: no key on it
    /// can ever count.
    Row& shows() {
        // Only actionCanCount reads this flag. makeRow ignores it, so the control still gets its
        // row in the mapping.
        countable = false;
        return *this;
    }

    /// A guard, which opens to a rest of the pointer when a key names the control below it, and
    /// never sends the end of an action itself: a key names that control instead.
    Row& guard() {
        countable = false;
        return *this;
    }

    /// The only variant whose panel draws the control.
    Row& drawnOn(AircraftVariant variant) {
        // A list shorter than allVariants is what makes makeRow write a variant name. A second
        // call replaces the first.
        variants = {variant};
        return *this;
    }

    const char* name;
    // Goes into the scene side of the mapping row, while name goes into the drill side and into
    // the set of countable names. Neither is unique within a panel: see clr and both in listRows.
    const char* instanceName;
    const char* rule = Table::STATE_CHANGED;
    int lastPosition = -1;
    bool countable = true;
    std::vector<AircraftVariant> variants{std::begin(allVariants), std::end(allVariants)};
};

/// A control that has to reach the key's position. The positions, 0 to the last, only inform.
Row achieved(const char* name, int lastPosition = -1) {
    Row row(name);
    row.rule = Table::STATE_ACHIEVED;
    row.lastPosition = lastPosition;
    return row;
}

// The positions run up to and including the last: 2 gives "0,1,2", while -1 skips the loop and
// gives an empty string. The countable flag has no part in the result.
MappingRow makeRow(const Row& row) {
    QStringList positions;
    for (int position = 0; position <= row.lastPosition; ++position)
        positions << QString::number(position);
    // A row of every variant names none.
    QStringList variants;
    if (row.variants.size() < std::size(allVariants))
        std::ranges::transform(row.variants, std::back_inserter(variants), variantName);
    return {{.name = row.instanceName},
            {.variant = variants,
             .name = row.name,
             .property = {row.rule},
             .parameter = {positions.join(',')}}};
}

/// Hands each panel's rows to `add`, in table order.
template <typename Add>
void listRows(const Add& add) {
    // Returns by value: the auto return type drops the reference that shows() gives, so the row is
    // copied before the temporary dies.
    const auto shows = [](const char* name) { return Row(name).shows(); };
    // clang-format off
    add("ACP_RMP_1", {});
    // An empty list still matters: the constructor makes an entry with no elements for the panel,
    // while actionCanCount finds no name on it.
    add("ACP_RMP_2", {});
    add("ACP_RMP_3", {});
    add("ADIRS", {
        achieved("data1", 5), achieved("sys", 3), shows("ir1"), shows("ir3"), shows("ir2"), achieved("ir1_selector", 2),
        achieved("ir3_selector", 2), achieved("ir2_selector", 2), "adr1", "adr3", "adr2",
    });
    add("AIR_COND", {
        achieved("pack_flow", 2), achieved("cockpittemp", 7), achieved("fwdcabintemp", 7),
        achieved("aftcabintemp", 7), "pack1", "eng1_bleed", "ram_air", "apu_bleed",
        achieved("x_bleed", 2), "hot_air", "pack2", "eng2_bleed",
    });
    add("ATTENTION_GETTERS", {"master_warn", "master_caut"});
    add("AUDIO_SWITCHING", {achieved("audio_switching", 2)});
    add("CALLS", {"mech", "fwd", "aft", "emer_call"});
    add("CAPT_EFIS", {
        "qnh_std", "qnhSelector", achieved("pack_flow").shows(), "fd", "ls", "cstr", "wpt", "vord", "ndb", "arpt",
        achieved("nd_mode", 4), achieved("nd_range", 5), achieved("radio_nav_1", 2),
        achieved("radio_nav_2", 2), achieved("pressureSettingDisplay", 2),
    });
    add("CARGO_SMOKE", {"fwd_disch", "fwd_smoke", "test", "aft_smoke", "aft_disch"});
    add("CLOCK", {});
    // Two rows share the name clr and differ in instance, clr1 and clr2. Both enter the mapping;
    // the set in actionCanCount keeps the name once per variant.
    add("ECAM_SWITCHING", {
        "eng", "bleed", "c_press", "elec", "hyd", "fuel", "apu", "cond", "door", "wheel", "f_ctl",
        "all", Row("clr").instance("clr1"), "sts", "rcl", Row("clr").instance("clr2"),
    });
    add("EIS_SWITCHING", {
        achieved("att_hdg", 2), achieved("air_data", 2), achieved("eis_dmc", 2),
        achieved("ecam_nd_xfr", 2),
    });
    add("ELEC", {
        "commercial", "galy_and_cab", "idg1", "gen1", "bat1", "bat2", "apu_gen", "bus_tie",
        "ext_pwr", "ac_ess_feed", "gen2", "idg2",
    });
    add("EMER_ELEC", {"emer_gen_test", "gen1_line", shows("rat_and_emer_gen"), "man_on"});
    add("ENG", {
        "man_start1", "man_start2", Row("n1_mode1").drawnOn(AircraftVariant::EISI),
        Row("n1_mode2").drawnOn(AircraftVariant::EISI),
    });
    // eng1_fire cannot count here but can on FIRE, so a name means nothing without its panel id.
    add("ENG_MASTER_SWITCHES", {
        achieved("eng1_master_switch", 1), achieved("eng2_master_switch", 1), shows("eng1_fire"),
        achieved("eng_mode_sel"), shows("eng2_fire"),
    });
    add("EVAC", {"command", "horn_shutoff", achieved("capt_and_purser", 2)});
    add("FCU", {
        "loc", "hdg_trk1", "ap1", "ap2", "athr", achieved("altitude_units_selector"), "exped",
        "appr", "spd_mach", "mach_dot", "spd_dot", "hdg_trk", "hdg_dot", "hdg_vs_trk_fpa",
        "alt_dot", "plus_minus", "spd", "hdg", "alt", "vs",
    });
    // actionCanCount finds eng1_agent1 but not the instance name eng1agent1.
    add("FIRE", {
        Row("eng1_agent1").instance("eng1agent1"), Row("eng1_agent2").instance("eng1agent2"),
        "eng1_test", "eng1_fire", "apu_fire", Row("apu_agent").instance("apuAgent"), "apu_test",
        Row("eng2_agent1").instance("eng2agent1"), Row("eng2_agent2").instance("eng2agent2"),
        "eng2_fire", "eng2_test",
    });
    add("FLAP_LEVER", {achieved("flap_lever", 4).instance("flapLever")});
    add("FLT_CTL_1", {"elac1", "sec1", "fac1"});
    add("FLT_CTL_2", {"elac2", "sec2", "sec3", "fac2"});
    add("FMGC", {
        "dir_to", "prog", "perf", "init", "dta", "f_plan", "rad_nav", "fuel_pred", "sec_f_pln",
        "atc_comm", "mcdu_menu", "airport", "left_arrow", "right_arrow", "up_arrow", "down_arrow",
        "number1", "number2", "number3", "number4", "number5", "number6", "number7", "number8",
        "number9", "number0", "point", "plus_minus", "letterA", "letterB", "letterC", "letterD",
        "letterE", "letterF", "letterG", "letterH", "letterI", "letterJ", "letterK", "letterL",
        "letterM", "letterN", "letterO", "letterP", "letterQ", "letterR", "letterS", "letterT",
        "letterU", "letterV", "letterW", "letterX", "letterY", "letterZ", "letter_forward_slash",
        "letter_space", "letter_ovfy", "letter_clr", "brt", "dim", "lsk1L", "lsk2L", "lsk3L",
        "lsk4L", "lsk5L", "lsk6L", "lsk1R", "lsk2R", "lsk3R", "lsk4R", "lsk5R", "lsk6R",
    });
    add("FO_EFIS", {
        "arpt", "ndb", "vord", "wpt", "cstr", achieved("nd_range", 4), achieved("nd_mode", 5),
        achieved("radio_nav_1", 2), achieved("radio_nav_2", 2), achieved("pack_flow").shows(), "ls", "fd",
        achieved("pressureSettingDisplay", 2), "qnhSelector",
    });
    add("FUEL", {
        "l_tk_pump1", "l_tk_pump2", "x_feed", "ctr_tk_pump1", "mode_sel", "ctr_tk_pump2",
        "r_tk_pump1", "r_tk_pump2",
    });
    add("GEAR_IND_TERR", {
        shows("lh_gear"), shows("nose_gear"), shows("rh_gear"), "auto_brk_lo", "auto_brk_med", "auto_brk_max", "brk_fan",
        "a_skid_nw_strg", "terr",
    });
    add("GEAR_LEVER", {achieved("gear_lever", 1), "gear_red_arrow"});
    add("GPWS", {"terr", "sys", "gs_mode", "flap_mode", "ldg_flap3"});
    add("HYD", {
        "eng1_pump", "rat_man_on", "elec_pump_blue", "ptu", "eng2_pump", "elec_pump_yellow",
    });
    add("LIGHTING_1", {});
    add("LIGHTING_2", {});
    add("OXYGEN", {Row("guard1").guard(), "mask_man_on", "pax_oxygen", "crew_supply"});
    add("PARK_BRAKE", {achieved("park_brake", 1)});
    add("RAIN_1", {"rain_rplnt", achieved("wiper", 2)});
    add("RAIN_2", {achieved("wiper", 2), "rain_rplnt"});
    add("RCDR", {"grd_ctl", "cvr_erase", "cvr_test"});
    add("RUDDER_TRIM", {"fwd", achieved("rudder_trim", 2)});
    add("SERVICES", {
        "wing_anti_ice", "eng1_anti_ice", "eng2_anti_ice", "probe_heat", achieved("man_vs_ctl", 2),
        "mode_sel", achieved("ldg_elev"), "ditching", achieved("strobe", 2), "beacon", "wing",
        achieved("nav_logo", 2), "rwy_turnoff", achieved("land_l", 2), achieved("land_r", 2),
        achieved("nose", 2), "apu_master_switch", "apu_start", achieved("oh_integ_lighting"),
        "ice_indg", achieved("dome"), achieved("ann_lt", 2), achieved("seat_belts", 2),
        achieved("no_smoking", 2), "emer_exit_lights2", achieved("emer_exit_lights1", 2),
    });
    add("SPEED_BRAKES", {achieved("speedbrake")});
    // The name both stands on the instances tl1 and tl2, so each instance carries two rows, its
    // own and the shared one.
    add("THRUST_LEVERS", {
        achieved("tl1"), achieved("tl2"), achieved("both").instance("tl1"),
        achieved("both").instance("tl2"),
    });
    add("TRANSPONDER", {"sys", achieved("above_below", 2), achieved("dial", 4)});
    add("VENTILATION", {"blower", "extract", "cab_fans"});
    add("WX_RADAR", {"windshear", achieved("tilt")});
    // clang-format on
}

} // namespace

ControllablePanelObjectMapping::ControllablePanelObjectMapping() {
    listRows([this](const QString& id, std::initializer_list<Row> rows) {
        // Assigns a fresh entry first, then binds to the stored one, so that the rows below land
        // in the table. Listing a panel id twice would keep only the later rows.
        MappingEntry& entry = entries()[id] = {.type = id};
        std::ranges::transform(rows, std::back_inserter(entry.elements), makeRow);
    });
}

bool actionCanCount(const QString& panelId, const QString& name, AircraftVariant variant) {
    // Built on the first call and only read afterwards; the language runs this initialisation once
    // even when several threads arrive together.
    static const auto countable = [] {
        std::set<std::tuple<QString, QString, AircraftVariant>> names;
        listRows([&](const QString& id, std::initializer_list<Row> rows) {
            // Stores one tuple for each variant that draws the control: n1_mode1 on ENG is stored
            // for EISI alone, so a question about another variant gets false.
            for (const Row& row : rows)
                for (const AircraftVariant drawn : row.variants)
                    if (row.countable)
                        names.emplace(id, row.name, drawn);
        });
        return names;
    }();
    return countable.contains({panelId, name, variant});
}

} // namespace a320
