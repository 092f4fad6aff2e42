/*
 * Draws hinged covers as clips with two frames: the closed cover on frame 1 and the raised leaf on
 * frame 2. Each public function reaches hinged(), which derives the face rectangle from the
 * tooltip, lays down the press area and hinge bar, and hands back one empty shape per frame to
 * paint. Window and flap covers share one routine per kind and vary by Finish; the cage strokes
 * wire along a path. All raised leaves come from swungUp(), so they share one perspective.
 */
#include "controls/drawings/guards.h"

#include "controls/drawings/materials.h"
#include "trainer/drawings/feedback.h"

namespace a320 {
namespace {

using namespace material;

// Three tones of one material: dark serves for outlines, body for the main surface, light for
// highlights and the window's tint.
struct Finish {
    Colour light;
    Colour body;
    Colour dark;
};

constexpr Finish red{0xF0483C, 0xC9221A, 0x6E0F0B};
/// The fire buttons' cage: painted metal, darker than the buttons' light, which it must not
/// outshine while they are dark.
constexpr Finish cageRed{0xA23A30, 0x74170F, 0x360705};
constexpr Finish grey{0x9AA1A7, 0x4A5056, 0x16191C};
constexpr Finish black{0x4C5156, 0x24272A, 0x08090A};

/// The drawings of a guard's two frames, and the area that it covers while it is closed.
struct Leaves {
    QRectF face;
    Shape& closed;
    Shape& open;
};

// The tooltip fixes the middle of the bottom edge, and the size extends up from there: a 46 by 46
// face reaches 23 to each side of the foot and 46 above it. The press area goes into the clip's
// own graphics, which are not tied to a frame, so it stays the same when the guard opens.
Leaves hinged(Clip& guard, QPointF tooltip, QSizeF size, const Finish& finish) {
    const QPointF foot = tooltip + confirmationTop;
    const QRectF face(foot - QPointF(size.width() / 2, size.height()), size);
    guard.graphics().rect(face, hitArea());
    // The initialisers run from left to right, so the closed shape is added before the open one.
    // Both are references to shapes of the guard, not copies.
    const Leaves leaves{face, guard.addShape(), guard.addShape()};
    guard.showOnFrames(leaves.closed, {1});
    guard.showOnFrames(leaves.open, {2});
    // The hinge bar belongs to neither leaf and so shows on both frames. It is centred 1.2 below
    // the top edge and 4.4 high, so it stands 1 above the face.
    guard.addShape().roundRect(
        centred({face.center().x(), face.top() + 1.2}, size.width() * 0.55, 4.4), 2,
        shadedDown({finish.light, finish.dark}).outlined(finish.dark, 0.6));
    return leaves;
}

/// The leaf swung up towards the eye: short, and wider at its free edge.
QList<QPointF> swungUp(const QRectF& face) {
    // A face 46 wide gives a hinge edge of 43 and a free edge of 49, which lies 13 above the top
    // of the face.
    const QPointF left = face.topLeft() + QPointF(1.5, 1);
    const QPointF right = face.topRight() + QPointF(-1.5, 1);
    return {left, left + QPointF(-3, -14), right + QPointF(3, -14), right};
}

void drawWindowGuard(Clip& guard, QPointF tooltip, const Finish& finish, double tint) {
    const auto [face, closed, open] = hinged(guard, tooltip, {46, 46}, finish);
    // The inset keeps the thick outline, which is centred on its path, about within the face. The
    // 2.6 stroke over the 3.8 one leaves a dark rim of 0.6 on both sides.
    const QRectF frame = grown(face, -1.8);
    closed.roundRect(frame.translated(0, 1.6), 4, stroked(0x000000, 3.6, 0.3))
        .roundRect(frame, 4, filled(finish.light, tint).outlined(finish.dark, 3.8))
        .roundRect(frame, 4, stroked(finish.body, 2.6))
        .roundRect(grown(frame, 0.6), 4.5, stroked(finish.light, 0.7))
        .polygon({frame.topLeft() + QPointF(2, 2), frame.topLeft() + QPointF(24, 2),
                  frame.topLeft() + QPointF(2, 24)},
                 filled(0xFFFFFF, 0.07))
        .roundRect(centred({face.center().x(), face.bottom() - 1}, 16, 4), 1.5,
                   shadedDown({finish.light, finish.body}).outlined(finish.dark, 0.6));
    open.polygon(swungUp(face), filled(finish.light, 0.3).outlined(finish.dark, 3.6))
        .polygon(swungUp(face), stroked(finish.body, 2.4));
}

void drawFlapGuard(Clip& guard, QPointF tooltip, const Finish& finish) {
    const auto [face, closed, open] = hinged(guard, tooltip, {36, 42}, finish);
    const Paint moulding = shadedDown({finish.light, finish.body, finish.body});
    closed.roundRect(face.translated(0.5, 2), 4, shadow(0.35))
        .roundRect(face, 4, filled(finish.body).outlined(finish.dark))
        .roundRect(face.adjusted(4, 6, -4, -9), 3, moulding.outlined(finish.dark, 0.7, 0.7))
        .roundRect(grown(face, -1.2), 3, gleam(0.25));
    // Two ridges to grip, in the strip of 9 that the raised panel leaves free at the bottom.
    for (const double above : {3.2, 5.8})
        closed.line(face.bottomLeft() + QPointF(9, -above), face.bottomRight() - QPointF(9, above),
                    stroked(finish.dark, 1));
    // The outline of the face stays behind to mark where the flap closes.
    open.roundRect(grown(face, -1), 3, stroked(finish.dark, 1.2, 0.6))
        .polygon(swungUp(face), shadedDown({finish.body, finish.dark}).outlined(finish.dark));
}

// Gives a path the look of round wire by stroking it four times, from the shadow up to a thin
// highlight shifted towards the light.
void drawWire(Shape& shape, const QPainterPath& wire) {
    shape.path(wire.translated(0.4, 1.8), stroked(0x000000, 3.4, 0.35))
        .path(wire, stroked(cageRed.dark, 3.4))
        .path(wire, stroked(cageRed.body, 2.2))
        .path(wire.translated(-0.3, -0.5), stroked(cageRed.light, 0.6));
}

} // namespace

void drawRedButtonGuard(Clip& guard, QPointF tooltip) {
    drawWindowGuard(guard, tooltip, red, 0.16);
}

void drawGreyButtonGuard(Clip& guard, QPointF tooltip) {
    drawWindowGuard(guard, tooltip, grey, 0.08);
}

void drawRedFlapGuard(Clip& guard, QPointF tooltip) {
    drawFlapGuard(guard, tooltip, red);
}

void drawBlackFlapGuard(Clip& guard, QPointF tooltip) {
    drawFlapGuard(guard, tooltip, black);
}

void drawFireGuard(Clip& guard, QPointF tooltip) {
    const auto [face, closed, open] = hinged(guard, tooltip, {82, 56}, cageRed);
    const QRectF frame = grown(face, -2);
    QPainterPath cage;
    cage.addRoundedRect(frame, 6, 6);
    // The frame is 78 wide here, so the bars stand at 13 and 65 from its left edge. They join the
    // same path so that drawWire() lays every shadow before any wire's colour.
    for (const double x : {frame.left() + 13, frame.right() - 13}) {
        cage.moveTo(x, frame.top());
        cage.lineTo(x, frame.bottom());
    }
    drawWire(closed, cage);

    QPainterPath raised;
    raised.addPolygon(QPolygonF(swungUp(face)));
    // addPolygon() leaves the outline open; without this the wire along the hinge would be
    // missing.
    raised.closeSubpath();
    drawWire(open, raised);
}

} // namespace a320
