/*
 * Draws levers as a fixed part, with slot and mounting, and a child named `handle` that carries
 * the grip and is meant to move along the travel. The flap and speed brake levers share
 * drawTrackLever(), which prepares the track and returns the handle for the caller to paint. The
 * two thrust levers share one mirrored drawing. Children are added from back to front, so their
 * order decides what covers what.
 */
#include "controls/drawings/levers.h"

#include "controls/drawings/materials.h"

namespace a320 {
namespace {

using namespace material;

// The rectangle between the ends has no width until it is grown, so the slot reaches half its
// width past both points. They must share one x, with `top` above `bottom`.
void drawSlot(Shape& shape, QPointF top, QPointF bottom, double width) {
    const QRectF slot = grown(QRectF(top, bottom), width / 2);
    shape.roundRect(slot.translated(0, 0.8), width / 2, gleam(0.3))
        .roundRect(slot, width / 2, shadedAcross({0x000000, 0x1B1F23, 0x000000}).outlined(edge));
}

void drawGrip(Shape& shape, const QRectF& grip, double radius) {
    shape.roundRect(grown(grip, 1).translated(0, 2), radius + 1, shadow(0.35))
        .roundRect(grip, radius,
                   shadedDown({0x55595E, 0x2B2E31, 0x1C1E20, 0x101112}).outlined(edge))
        .roundRect(grown(grip, -1.3), radius - 1, gleam(0.16));
}

/// The whole track takes the pointer, so that it stays on a lever whose handle jumps.
Clip& drawTrackLever(Clip& lever, double top, double bottom, const QRectF& grip) {
    // Uniting the grip's places at both ends covers everything between them: a grip 28 high with
    // travel from 0 to 100 gives an area from -14 to 114.
    lever.graphics().rect(grip.translated(0, top) | grip.translated(0, bottom), hitArea());
    drawSlot(lever.graphics(), {0, top - 6}, {0, bottom + 6}, 12);
    return lever.add<Clip>("handle");
}

void drawTyre(Shape& shape, QPointF centre) {
    const QRectF tyre = centred(centre, 19, 46);
    shape.roundRect(tyre.translated(0.5, 2.5), 8, shadow(0.35))
        .roundRect(
            tyre, 8,
            shadedDown({0x8D949A, 0xF4F6F7, 0xD5D9DC, 0x9AA1A7, 0x5E666D}).outlined(0x2B3136, 0.8));
    for (const double groove : {-4.5, 0.0, 4.5})
        shape.line(centre + QPointF(groove, -20.5), centre + QPointF(groove, 20.5),
                   stroked(0x4B5258, 0.9, 0.7));
}

/// `outboard` is -1 for the left lever and 1 for the right.
void drawThrustLever(Clip& lever, double outboard, const QString& engine) {
    // The arm and the latch stand at 0.8 of their start, and are drawn to meet the grip there.
    const QPointF onArm(thrustLeverGrip.x(), thrustLeverGrip.y() / 0.8);
    // With a grip centre at y = 75 the parts start at 93.75, and 0.8 of that is 75 again.
    lever.addAt<Clip>(onArm, "tl_connector")
        .graphics()
        .roundRect({-7.5, -30, 17, 46}, 3, shadow(0.35))
        .roundRect({-7, -32, 14, 44}, 3, steelAcross());

    Shape& latch = lever.addAt<Clip>(onArm, "tl_reverser").graphics();
    drawGrip(latch, centred({0, -33}, 30, 13), 4);
    for (const double rib : {-8.0, -4.0, 0.0, 4.0, 8.0})
        latch.line({rib, -36}, {rib, -30}, stroked(0x70767C, 0.9));

    // Added after the arm and the latch, so that the grip covers where they meet it.
    auto& handle = lever.add<Clip>("handle");
    const QRectF grip = centred(thrustLeverGrip, 52, 30);
    // The autothrust's instinctive disconnect button.
    handle.graphics().roundRect(centred(grip.center() + QPointF(outboard * 26, 0), 9, 15), 3,
                                shadedDown({0xFF5A4D, 0xA3140D}).outlined(0x4A0906, 0.7));
    // Painted over the red button, whose centre lies on the grip's side edge, 26 from the middle.
    // Only its outer half, about 4.5 wide, stays in sight.
    drawGrip(handle.graphics(), grip, 10);
    handle.addText(grip.center(), engine, legend.sized(14));
}

} // namespace

void drawEngineMasterSwitch(Clip& lever, double top, double bottom) {
    // The grip is off the handle's origin, so the fixed mounting takes the same offset to lie
    // under the middle of the grip's travel.
    const QPointF pivot = engineMasterGrip + QPointF(0, (top + bottom) / 2);
    const QPointF stem(0, (bottom - top) / 2);
    lever.graphics()
        .circle(pivot + QPointF(0, 1.3), 17.5, shadow())
        .circle(pivot, 17, shadedDown({0xC9CFD4, 0x596168}).outlined(0x23282D, 0.8));
    // The slot is shorter than the travel, as the grip sits at the end of a tilting stem: for a
    // travel of 48 its ends are 10 from the pivot, before the rounding.
    drawSlot(lever.graphics(), pivot - stem / 2.4, pivot + stem / 2.4, 13);
    lever.graphics().roundRect(centred(pivot, 8, 16), 3.5, steelAcross());

    auto& handle = lever.add<Clip>("handle");
    const QRectF grip = centred(engineMasterGrip, 36, 32);
    drawGrip(handle.graphics(), grip, 5);
    // A named field rather than fixed text, because one drawing serves more than one engine.
    handle.addField(grip.center(), "engineNumber", legend.sized(10.5).pitched(11.5));
}

void drawFlapLever(Clip& lever, double top, double bottom) {
    const QRectF grip = centred({}, 62, 28);
    Clip& handle = drawTrackLever(lever, top, bottom, grip);
    drawGrip(handle.graphics(), grip, 5);
    // The grip is shaped like a flap: thick at the front, thin at the trailing edge.
    handle.graphics().polygon({{-28, 6}, {28, 6}, {26, 12}, {-26, 12}},
                              shadedDown({0x4C5156, 0x1C1E20}));
    // Set 3 above the middle to clear the wedge that begins at y = 6.
    handle.addText({0, -3}, "FLAPS", legend.sized(10.5));
}

void drawSpeedBrakeLever(Clip& lever, double top, double bottom) {
    const QRectF grip = centred({}, 54, 28);
    Clip& handle = drawTrackLever(lever, top, bottom, grip);
    drawGrip(handle.graphics(), grip, 8);
    handle.addText({}, "SPEED\nBRAKE", legend.pitched(9.5));
}

void drawGearLever(Clip& lever, double top, double bottom) {
    const double pivot = (top + bottom) / 2;
    drawSlot(lever.graphics(), {0, top}, {0, bottom}, 18);

    // The rod moves half as far as the handle, so it always spans from the pivot to the wheels.
    const double length = (bottom - top) / 2 + 8;
    // The rod starts halfway between the pivot and a handle at y = 10. With travel from 10 to 90
    // the pivot is at 50, and the rod, 48 long, covers 6 to 54: both ends with 4 to spare.
    lever.addAt<Clip>({0, (pivot + 10) / 2}, "lever_rod")
        .graphics()
        .roundRect(centred({}, 11, length), 4, steelAcross());

    Shape& wheels = lever.add<Clip>("handle").graphics();
    // The press area moves with the handle here; the track itself takes none.
    wheels.rect(centred({}, 40, 44), hitArea());
    wheels.roundRect(centred({}, 54, 12), 3,
                     shadedDown({0x596168, 0xDDE2E6, 0x4B5258}).outlined(0x23282D, 0.7));
    drawTyre(wheels, {-14, 0});
    drawTyre(wheels, {14, 0});
}

void drawLeftThrustLever(Clip& lever) {
    drawThrustLever(lever, -1, "1");
}

void drawRightThrustLever(Clip& lever) {
    drawThrustLever(lever, 1, "2");
}

} // namespace a320
