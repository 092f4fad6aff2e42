/*
 * Draws the radio management panel above and the audio control panel below as one plate, used for
 * both pilots under different panel ids. Most keys and knobs are InertControl fittings painted by
 * a callback; only the power and interphone toggles and the TripleGreenLinesTxtButton keys are
 * controls of other types. Rows are laid out from a first position with a constant step, and the
 * audio rows are measured from audioTop, where the seam runs.
 */
#include "controls/inert_control.h"
#include "core/colours.h"
#include "panels/drawings/panel_kit.h"
#include "panels/pedestal/acp_rmp_panel.h"

namespace a320 {
namespace {

// The first officer's panel opens 16 units further right than the captain's.
constexpr QRectF place(364, 345, 300, 352);
// Moving this shifts the seam and the audio rows only; the radio rows above have fixed heights.
constexpr double audioTop = 160;
constexpr QSizeF radioKeySize(36, 22);

/// A key or knob that is only drawn: a press on it shows the marker. Those without a name are
/// not reached by anything.
struct Fitting {
    const char* placard;
    const char* name = "";
    bool selected = false;
};

void drawRadioKey(PanelKit& kit, QPointF at, const Fitting& key) {
    // The callback refers to the caller's key instead of copying it, so it may only run while that
    // Fitting still exists.
    kit.place<InertControl>(key.name, at, [&key](Clip& clip) {
        drawKeyCap(clip.graphics(), centred({}, radioKeySize.width(), radioKeySize.height()));
        clip.graphics().roundRect(centred({0, -5.5}, 14, 2.4), 1,
                                  filled(key.selected ? Colours::GREEN : 0x3A423D));
        clip.addText({0, 3}, key.placard, art::smallPlacard);
    });
}

void drawRadioKeys(PanelKit& kit, QPointF first, std::initializer_list<Fitting> keys) {
    for (const Fitting& key : keys) {
        drawRadioKey(kit, first, key);
        // The step is the key's width plus a gap of 4, 40 in all: a row from x 34 has keys at 34,
        // 74 and 114. The position was passed by value, so the caller's stays unchanged.
        first.rx() += radioKeySize.width() + 4;
    }
}

void drawFrequency(PanelKit& kit, QPointF at, const QString& placard, const QString& megahertz) {
    const QRectF glass = centred(at, 96, 26);
    kit.window(glass);
    kit.placardAbove({at.x(), glass.top()}, placard);
    kit.placard(at, megahertz, art::lcdDigits.sized(18));
}

void drawTransferKey(PanelKit& kit, QPointF at) {
    // One rectangle serves the painted key and the unseen control, so the area that takes the
    // press matches the key that is seen.
    const QRectF cap = centred({}, 36, 22);
    drawKeyCap(kit.paint(), cap.translated(at));
    for (const double side : {-12.0, 12.0})
        kit.flowArrow({at, at + QPointF(side, 0)});
    // The key is painted with its arrows on the plate; what takes the press lies over it unseen.
    kit.place<InertControl>({}, at, [&cap](Clip& key) { drawKeyCap(key.graphics(), cap); })
        .setAlpha(0);
}

void drawRadioManagement(PanelKit& kit) {
    constexpr double windows = 37;
    constexpr double keys = 34;
    drawFrequency(kit, {70, windows}, "ACTIVE", "124.850");
    drawTransferKey(kit, {kit.middle(), windows});
    drawFrequency(kit, {230, windows}, "STBY/CRS", "121.500");

    drawRadioKeys(kit, {keys, 70},
                  {{"VHF1", "vhf1", true}, {"VHF2", "vhf2"}, {"VHF3", "vhf3_light"}});
    drawRadioKeys(kit, {keys, 96}, {{"HF1"}});
    // The light takes the second place in the row's 40-unit grid, which is why HF2 goes on at keys
    // + 80.
    const QPointF selLight(keys + 40, 96);
    kit.paint().circle(selLight, 9.5, shadedDown({0x2C2F32, 0x131416}).outlined(0x0B0D0F));
    kit.placard(selLight, "SEL", art::smallPlacard.in(unlitLegend));
    drawRadioKeys(kit, {keys + 80, 96}, {{"HF2"}, {"AM"}});

    const QPointF tuner(222, 84);
    // The outer and the inner knob of the frequency selector, one fitting.
    kit.place<InertControl>({}, tuner, [](Clip& selector) {
        drawRoundKnob(selector.add<Clip>({}), 23);
        drawRoundKnob(selector.add<Clip>({}), 14);
    });

    // The bracket runs from the left edge of VOR, 74 - 18 = 56, to the right edge of BFO, 234 + 18
    // = 252. NAV, which switches to these aids, stays outside it and gets the frame below.
    kit.bracket(keys + 22, keys + 218, 118, "STBY NAV");
    drawRadioKeys(kit, {keys, 137}, {{"NAV"}, {"VOR"}, {"ILS"}, {"MLS"}, {"ADF"}, {"BFO"}});
    kit.paint().roundRect(centred({keys, 137}, 39, 26), 3, stroked(0xC9CFD4, 1.2));
    kit.toggle<VerticalTwoPositionSwitch1>("rmp_power", {275, 112}, {}, {"ON", "OFF"});
}

/// A knob that is pulled out to listen, and glows then.
void drawReceptionKnob(PanelKit& kit, QPointF at, const Fitting& knob) {
    kit.place<InertControl>(knob.name, at, [&knob](Clip& clip) {
        // The glow goes on before the knob, so that it shows around the knob and does not cover
        // it.
        if (knob.selected)
            clip.graphics().circle({}, 12.2, filled(0xFFF4DA, 0.9));
        drawRoundKnob(clip, 10);
    });
    kit.placard(at - QPointF(0, 18), knob.placard, art::smallPlacard);
}

void drawAudioControl(PanelKit& kit) {
    struct Channel {
        const char* key;
        Fitting reception;
    };
    constexpr Channel channels[] = {
        {"vhf1_tx", {"VHF1", "vhf1_receive", true}},
        {"vhf2_tx", {"VHF2"}},
        {"vhf3_tx", {"VHF3"}},
        {"hf1_tx", {"HF1"}},
        {"hf2_tx", {"HF2"}},
        {"int_tx", {"INT", "int_receive", true}},
        {"cab_tx", {"CAB", "cab_receive"}},
    };
    const auto column = [](double index) { return 33 + 39 * index; };
    int index = 0;
    for (const Channel& channel : channels) {
        kit.place<TripleGreenLinesTxtButton>(channel.key, {column(index), audioTop + 24});
        // The index advances only here, after the key above has used it, so a channel's key and
        // its reception knob share a column.
        drawReceptionKnob(kit, {column(index++), audioTop + 64}, channel.reception);
    }

    constexpr double middleRow = audioTop + 112;
    kit.toggle<VerticalThreePositionSwitch2>("interphone", {column(0), middleRow}, {},
                                             {"INT", "", "RAD"})
        .setDefaultPositionId(ToggleSwitch::POSITION_2);
    drawRadioKeys(kit, {column(2), middleRow}, {{"VOICE"}, {"RESET"}});
    kit.place<TripleGreenLinesTxtButton>("pa_btn", {column(5), middleRow});
    kit.placard({column(5), middleRow - 21}, "PA", art::smallPlacard);
    drawReceptionKnob(kit, {column(6), middleRow}, {"PA", "pa"});

    index = 0;
    // These knobs have a placard but no name, so they are drawn and can be pressed but not looked
    // up.
    for (const char* aid : {"VOR1", "VOR2", "MKR", "ILS", "MLS", "ADF1", "ADF2"})
        drawReceptionKnob(kit, {column(index++), audioTop + 170}, {aid});
}

} // namespace

void drawAcpRmpPanel(Panel& panel, const char* id) {
    // Both ids get the same rectangle and the same control names; only the panel id tells the two
    // apart.
    PanelKit kit(panel, id, place);
    drawRadioManagement(kit);
    kit.seam({1, audioTop}, {kit.width() - 1, audioTop});
    drawAudioControl(kit);
}

} // namespace a320
