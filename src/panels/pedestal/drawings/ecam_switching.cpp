/*
 * Lays out the ECAM keys on a grid, with two dimmers in a column to their left. Rows are fixed
 * heights and columns are counted from 0, so moving one constant shifts all the keys that depend
 * on it.
 */
#include "panels/pedestal/drawings/ecam_switching.h"

#include "controls/inert_control.h"
#include "panels/drawings/panel_kit.h"

namespace a320 {
namespace {

constexpr double knobColumn = 40;
constexpr double keyPitch = 42;
constexpr double firstKeyColumn = 99;

// The rows of keys.
constexpr double testRow = 26;
constexpr double upperPageRow = 64;
constexpr double lowerPageRow = 96;
constexpr double clearRow = 134;

// The column may be a fraction: 2.5 gives 99 + 2.5 * 42 = 204, midway between column 0 at 99 and
// column 5 at 309.
constexpr QPointF keyAt(double column, double row) {
    return {firstKeyColumn + column * keyPitch, row};
}

// Fills the row from column 0 in the order of the names.
void placePageKeys(PanelKit& kit, double row, std::initializer_list<const char*> names) {
    int column = 0;
    for (const char* name : names)
        kit.place<EcpButton>(name, keyAt(column++, row));
}

/// No drill uses these two, so a press on either shows the marker.
void drawTestKeys(PanelKit& kit) {
    const QPointF cancel = keyAt(4, testRow);
    // The surround is 7 wider and 6 higher than the key, and is painted for this key alone.
    kit.paint().roundRect(centred(cancel, ecpKeySize.width() + 7, ecpKeySize.height() + 6), 3,
                          shadedDown({0x9AA3AB, 0x5C646B}).outlined(0x1B2025, 0.7));
    const auto plainKey = [](const char* label) {
        // The label is captured by value, as the returned function outlives this call's parameter.
        return [label](Clip& key) { drawPlainKey(key, ecpKeySize, label); };
    };
    kit.place<InertControl>("to_config", keyAt(1, testRow), plainKey("T.O\nCONFIG"));
    kit.place<InertControl>("emer_canc", cancel, plainKey("EMER\nCANC"));
}

} // namespace

void drawEcamSwitchingPanel(Panel& panel) {
    constexpr double bright = 70;
    PanelKit kit(panel, PanelManager::ECAM_SWITCHING, {336, 340, 340, 162});
    kit.title(keyAt(2.5, testRow), "ECAM");
    kit.dimmer("upperDimmer", {knobColumn, 55}, "UPPER\nDISPLAY").child("btn").setRotation(bright);
    kit.dimmer("lowerDimmer", {knobColumn, 124}, "LOWER\nDISPLAY").child("btn").setRotation(bright);

    drawTestKeys(kit);
    placePageKeys(kit, upperPageRow, {"eng", "bleed", "c_press", "elec", "hyd", "fuel"});
    placePageKeys(kit, lowerPageRow, {"apu", "cond", "door", "wheel", "f_ctl"});
    // The five names above fill columns 0 to 4, which leaves column 5, at x 309, for this key.
    kit.place<AllButton>("all", keyAt(5, lowerPageRow));
    kit.place<EcpButton>("clr1", keyAt(0, clearRow));
    kit.place<EcpButton>("sts", keyAt(2, clearRow));
    kit.place<RclButton>("rcl", keyAt(3, clearRow));
    kit.place<EcpButton>("clr2", keyAt(5, clearRow));
}

} // namespace a320
