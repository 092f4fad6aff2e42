/*
 * Draws the flap, speed brake, rudder trim and parking brake panels. For the two levers, one
 * origin serves both drawGate and the placed control, and the gate takes its marks from the
 * lever's own detents, so the handle stops where the marks are. The other two panels are built
 * from knobs, whose marks are given as angles.
 */
#include "panels/drawings/panel_kit.h"
#include "panels/pedestal/pedestal_panels.h"

namespace a320 {
namespace {

/// A mark beside the gate at a lever position, with its placard.
void markGate(PanelKit& kit, QPointF at, const QString& placard, PanelKit::Side side) {
    // The enum value itself is used as the x direction, so Left has to be negative and Right
    // positive. The text is aligned to grow away from the gate on either side.
    const QPointF outwards(side, 0);
    const TextFormat format =
        side == PanelKit::Right ? art::titlePlacard.left() : art::titlePlacard.right();
    kit.paint().line(at + 24 * outwards, at + 39 * outwards,
                     stroked(art::placardWhite, 1.6).sharp());
    kit.placard(at + 43 * outwards, placard, format);
}

/// The raised cover in which a lever runs, with a placard at each detent.
void drawGate(PanelKit& kit, QPointF origin, std::span<const Lever::Detent> detents,
              const QStringList& placards, PanelKit::Side side) {
    // The detents must not be empty and must run from the topmost to the lowest, since the first
    // and last set the cover's ends, 20 units beyond them. There must be a placard for each
    // detent, as both are read by the same index.
    const QRectF cover(QPointF(origin.x() - 22, origin.y() + detents.front().y - 20),
                       QPointF(origin.x() + 22, origin.y() + detents.back().y + 20));
    kit.paint().roundRect(cover.translated(0, 2), 8, filled(0x000000, 0.25));
    kit.paint().roundRect(cover, 8, shadedDown({0x56697C, 0x7E93A8, 0x46576A}).outlined(0x27323D));

    for (std::size_t index = 0; index < detents.size(); ++index) {
        const QPointF detent = origin + QPointF(0, detents[index].y);
        kit.paint().rect(centred(detent, 24, 5), filled(0x101316));
        markGate(kit, detent, placards[static_cast<int>(index)], side);
    }
}

} // namespace

void drawFlapLeverPanel(Panel& panel) {
    PanelKit kit(panel, PanelManager::FLAP_LEVER, {423, 381, 150, 262});
    constexpr QPointF lever(58, 88);
    kit.title({kit.middle(), 15}, "FLAPS");
    drawGate(kit, lever, FlapLever::detents, {"0", "1", "2", "3", "FULL"}, PanelKit::Right);
    kit.place<FlapLever>("flapLever", lever);
}

void drawSpeedBrakesPanel(Panel& panel) {
    PanelKit kit(panel, PanelManager::SPEED_BRAKES, {408, 368, 150, 262});
    constexpr QPointF lever(104, 79);
    kit.title({kit.middle(), 15}, "SPEED BRAKE");
    drawGate(kit, lever, SpeedBrakeLever::detents, {"GND\nSPLRS\nARMED", "RET", "1/2", "FULL"},
             PanelKit::Left);
    // The quarters have marks but no detents: the handle stops anywhere between RET and FULL.
    const double retracted = SpeedBrakeLever::detents[1].y;
    const double full = SpeedBrakeLever::detents[3].y;
    // The shares are measured from RET to FULL, not from the armed position above RET. Were those
    // two 100 units apart, the marks would lie 25 and 75 below RET.
    for (const auto& [share, placard] : {std::pair{0.25, "1/4"}, std::pair{0.75, "3/4"}})
        markGate(kit, lever + QPointF(0, retracted + (full - retracted) * share), placard,
                 PanelKit::Left);
    kit.place<SpeedBrakeLever>("speedbrake", lever);
}

void drawRudderTrimPanel(Panel& panel) {
    PanelKit kit(panel, PanelManager::RUDDER_TRIM, {480, 517, 200, 124});
    const QRectF glass = centred({72, 37}, 72, 24);
    // The window's centre also gives the x of the digits and of the knob below, so all three move
    // together.
    kit.title({kit.middle(), 13}, "RUD TRIM");
    kit.window(glass);
    kit.placard(glass.center(), "L   0.0", art::lcdDigits);
    kit.knob<AngularRotarySelector2>("rudder_trim", {glass.center().x(), 94}, {},
                                     {{-40, "NOSE\nL"}, {0}, {40, "NOSE\nR"}});
    kit.roundButton("fwd", {158, 70}, "RESET");
}

void drawParkBrakePanel(Panel& panel) {
    PanelKit kit(panel, PanelManager::PARK_BRAKE, {480, 527, 200, 136});
    constexpr QPointF handle(106, 86);
    kit.title({kit.middle(), 13}, "PARKING BRK");
    kit.knob<ParkBrakeHandle>("park_brake", handle, {}, {{-90, "OFF"}, {0, "ON"}});
    // The arc runs between the two marks at -90 and 0 and stops 6 degrees short of each.
    kit.paint().arc(handle, 44, -84, -6, stroked(art::placardWhite));
    kit.placard({170, 50}, "PULL\n& TURN", art::smallPlacard);
}

} // namespace a320
