/*
 * Draws toggle switches with one lever shape per frame, so that changing the frame is all it takes
 * to move the lever. The clip must have its frames before it is drawn, because drawLevers()
 * spreads the lean evenly over their number. The public functions differ in the tip drawing they
 * pass in; the upright ones also get separate press areas for their two halves.
 */
#include "controls/drawings/toggles.h"

#include "controls/drawings/materials.h"

namespace a320 {
namespace {

using namespace material;

// How far the tip lies from the centre at either end of its throw.
constexpr double reach = 13;

using TipDrawing = void (*)(Shape& lever, QPointF tip);

void drawBallTip(Shape& lever, QPointF tip) {
    lever.circle(tip, 4.8, shadedRound(0xFFFFFF, 0x7C858D).outlined(0x2B3136, 0.6));
}

void drawCapTip(Shape& lever, QPointF tip) {
    lever.roundRect(centred(tip, 11, 10), 3.5,
                    shadedRound(0xFFFFFF, 0xAEB4B9).outlined(0x2B3136, 0.6));
}

void drawLockingTip(Shape& lever, QPointF tip) {
    lever.circle(tip, 6.2, shadedRound(0xF4F6F8, 0x6C747B).outlined(0x2B3136, 0.6))
        .circle(tip, 3.6, stroked(0x596168, 0.6));
}

void drawPaddleTip(Shape& lever, QPointF tip) {
    lever.roundRect(centred(tip, 21, 10), 4,
                    shadedRound(0xFFFFFF, 0x8A9299).outlined(0x2B3136, 0.6));
}

void drawNut(Shape& shape) {
    QList<QPointF> corners;
    for (int corner = 0; corner < 6; ++corner)
        corners.append(polar({}, 10, 30 + 60 * corner));
    shape.circle({0, 1.2}, 12.2, shadow(0.25))
        .circle({}, 11.6, shadedDown({0x3C454D, 0x262C32}))
        .polygon(corners, shadedDown({0xC9CFD4, 0x6C747B}).outlined(0x23282D, 0.7))
        .circle({}, 6.2, filled(recess).outlined(0xDDE2E6, 0.9));
}

void drawLevers(Clip& toggle, TipDrawing drawTip, double turn) {
    drawNut(toggle.graphics());
    const int positions = toggle.totalFrames();
    for (int frame = 1; frame <= positions; ++frame) {
        // Runs from -1 on the first frame to 1 on the last. Three frames put the tip at -13, 0 and
        // 13, two at -13 and 13. There must be at least two, because of the division.
        const double lean = 2.0 * (frame - 1) / (positions - 1) - 1;
        const QPointF tip(0, reach * lean);
        Shape& lever = toggle.addShape();
        // The stem widens from 4.8 at the nut to 8 at the tip. In a middle position it has no
        // length, and the tip hides the nut's centre, as seen from straight above.
        lever.circle(tip + QPointF(0.8, 1.8), 5.6, shadow())
            .polygon({{-2.4, 0}, {2.4, 0}, tip + QPointF(4, 0), tip - QPointF(4, 0)},
                     steelAcross());
        drawTip(lever, tip);
        lever.setRotation(turn);
        toggle.showOnFrames(lever, {frame});
    }
}

void drawUpright(Clip& toggle, TipDrawing drawTip) {
    const QRectF area = centred({}, toggleSize.width(), toggleSize.height());
    const double half = area.height() / 2;
    toggle.graphics().rect(area, hitArea());
    // The halves meet at the origin: with a height of 40 the upper covers -20 to 0 and the lower 0
    // to 20.
    toggle.add<Shape>("upPosition").rect(area.adjusted(0, 0, 0, -half), hitArea());
    toggle.add<Shape>("downPosition").rect(area.adjusted(0, half, 0, 0), hitArea());
    drawLevers(toggle, drawTip, 0);
}

} // namespace

void drawBatToggle(Clip& toggle) {
    drawUpright(toggle, drawBallTip);
}

void drawCappedToggle(Clip& toggle) {
    drawUpright(toggle, drawCapTip);
}

void drawLockingToggle(Clip& toggle) {
    drawUpright(toggle, drawLockingTip);
}

void drawPaddleToggle(Clip& toggle) {
    drawUpright(toggle, drawPaddleTip);
}

void drawSidewaysToggle(Clip& toggle) {
    toggle.graphics().rect(centred({}, toggleSize.height(), toggleSize.width()), hitArea());
    // A quarter turn to the left brings the first frame's lever from the top to the left.
    drawLevers(toggle, drawBallTip, -90);
}

} // namespace a320
