/*
 * Draws the gear lever in its slot, with a red arrow beside it that starts hidden. The arrow's
 * outline is used twice, once dark on the plate and once bright on an object of its own, so hiding
 * the light leaves the dark arrow in view.
 */
#include "panels/drawings/panel_kit.h"
#include "panels/instruments/gear_lever_panel.h"

namespace a320 {
namespace {

void drawDownArrow(Shape& shape, QPointF centre, const Paint& paint) {
    // Drawn around the origin, 16 wide and 40 high with its tip at the bottom, so it fits the 22
    // by 48 plate once moved to the same centre.
    const QPolygonF arrow{{{-3, -20}, {3, -20}, {3, 6}, {8, 6}, {0, 20}, {-8, 6}, {-3, 6}}};
    shape.polygon(arrow.translated(centre), paint);
}

} // namespace

void drawGearLeverPanel(Panel& panel) {
    PanelKit kit(panel, PanelManager::GEAR_LEVER, {566, 338, 114, 184});
    constexpr QPointF lever(48, 48);
    constexpr QPointF arrow(94, 99);
    kit.title({lever.x(), 14}, "L/G");
    // The slot runs from 44 to 154, between the UP title at 32 and the DOWN title at 169.
    kit.paint().roundRect(centred({lever.x(), arrow.y()}, 40, 110), 8,
                          shadedDown({0x46576A, 0x7E93A8}).outlined(0x27323D));
    kit.title({lever.x(), 32}, "UP");
    kit.title({lever.x(), 169}, "DOWN");

    // The arrow lights when the gear is not down for the landing.
    kit.paint().roundRect(centred(arrow, 22, 48), 3, filled(0x16181A).outlined(0x0B0D0F));
    drawDownArrow(kit.paint(), arrow, filled(0x4A2422));
    auto& light = kit.place<PanelDisplayObject>("gear_red_arrow", arrow);
    // The object already stands at the arrow's place, so its drawing is centred on its own origin.
    drawDownArrow(light.graphics(), {}, filled(Colours::RED).outlined(0xFF6A55, 0.8));
    light.hide();

    kit.place<GearLever>("gear_lever", lever);
}

} // namespace a320
