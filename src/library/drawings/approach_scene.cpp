/*
 * Paints a runway at dusk in perspective, as one picture built from back to front: sky and land,
 * then the runway, then the lights. Places on the ground are given in metres and pass through
 * onGround(), which both the patches and the lights use, so that markings and lights stay in line
 * with each other.
 */
#include "library/drawings/approach_scene.h"

#include "art/ui.h"
#include "stage/snapshot.h"
#include "stage/stage.h"

#include <QRadialGradient>

namespace a320 {
namespace {

constexpr QPointF vanishingPoint(Stage::area.width() / 2, 590);

// The ground in metres: across from the centre line, and ahead of the eye.
constexpr double eyeHeight = 26;
constexpr double focalLength = 1500;
constexpr double threshold = 400;
constexpr double farEnd = 3400;
constexpr double halfWidth = 30;

constexpr Colour warmLight = 0xFFF1CF;

// Offsets from the vanishing point shrink with distance. At 400 ahead the scale is 1500 / 400 =
// 3.75, so the ground lies 97.5 below the horizon and the runway's edge 112.5 from its middle.
// `ahead` must be above 0, as it divides.
QPointF onGround(double across, double ahead) {
    return vanishingPoint + QPointF(across, eyeHeight) * focalLength / ahead;
}

void drawPatch(Shape& shape, double left, double right, double from, double to,
               const Paint& paint) {
    shape.polygon(
        {onGround(left, from), onGround(right, from), onGround(right, to), onGround(left, to)},
        paint);
}

void drawLight(Shape& shape, double across, double ahead, Colour colour) {
    const QPointF place = onGround(across, ahead);
    // The fixed part keeps far lights visible: the radius is 1.65 at 400 ahead and still about
    // 0.59 at 3400.
    const double radius = 0.45 + 480 / ahead;
    QRadialGradient glow(place, radius * 4);
    glow.setColorAt(0, toQColor(colour, 0.32));
    glow.setColorAt(1, toQColor(colour, 0));
    shape.circle(place, radius * 4, filled(glow)).circle(place, radius, filled(colour, 0.9));
}

void drawSkyAndLand(Shape& shape) {
    const QRectF sky(0, 0, Stage::area.width(), vanishingPoint.y());
    QLinearGradient dusk(sky.topLeft(), sky.bottomLeft());
    dusk.setStops({{0, toQColor(0x0B1017)},
                   {0.5, toQColor(0x12202F)},
                   {0.8, toQColor(0x1F3A55)},
                   {0.94, toQColor(0x44546A)},
                   {1, toQColor(0x8C6E60)}});
    shape.rect(sky, filled(dusk));

    QList<QPointF> land{Stage::area.bottomLeft()};
    for (int x = 0; x <= sky.width(); x += 8) {
        // 0 at the runway's middle and 1 at the stage's sides, so the hills flatten out where the
        // runway meets the horizon.
        const double aside = std::abs(x - vanishingPoint.x()) / vanishingPoint.x();
        // Stays between 2.5 and 19.5, so the ridge never dips below the horizon.
        const double hills = 11 + 6 * std::sin(x / 71.0) + 2.5 * std::sin(x / 23.0 + 1);
        land << QPointF(x, sky.bottom() - 1 - hills * aside * 1.4);
    }
    shape.polygon(land << Stage::area.bottomRight(), shadedDown({0x111A24, 0x080C11}));
}

void drawRunway(Shape& shape) {
    const Paint marking = filled(0xFFFFFF, 0.2);
    drawPatch(shape, -halfWidth, halfWidth, threshold, farEnd, filled(0x1B2430));
    for (const double side : {-1.0, 1.0}) {
        // Six stripes a side, from 3 to 26.2 across, which keeps them within the half width of 30.
        for (double across = 3; across < halfWidth - 3; across += 4.2)
            drawPatch(shape, side * across, side * (across + 2.2), threshold + 8, threshold + 48,
                      marking);
        drawPatch(shape, side * 10, side * 18, threshold + 300, threshold + 380, marking);
    }
    // Dashes of 40 with gaps of 30. The last starts at 3350 and ends at 3390, just inside the far
    // end.
    for (double ahead = threshold + 80; ahead < farEnd; ahead += 70)
        drawPatch(shape, -0.5, 0.5, ahead, ahead + 40, marking);
}

void drawLights(Shape& shape) {
    // Distances grow by a factor, not a fixed step, as even steps would crowd the lights together
    // near the horizon.
    for (double ahead = threshold + 40; ahead < farEnd; ahead *= 1.13) {
        drawLight(shape, -halfWidth, ahead, warmLight);
        drawLight(shape, halfWidth, ahead, warmLight);
    }
    // Steps of 4 from -30 meet 30 exactly: 16 lights, with one on each edge.
    for (double across = -halfWidth; across <= halfWidth; across += 4)
        drawLight(shape, across, threshold, 0x4CF08C);
    for (const double ahead : {365.0, 330.0, 295.0, 262.0, 232.0}) {
        for (const double across : {-3.0, -1.5, 0.0, 1.5, 3.0})
            drawLight(shape, across, ahead, warmLight);
    }
    // Two white and two red: on the glide path.
    for (int unit = 0; unit < 4; ++unit)
        drawLight(shape, -45 - 7 * unit, threshold + 300, unit < 2 ? 0xFF4A3D : 0xFFFFFF);
}

} // namespace

void addApproachScene(Sprite& screen) {
    Shape& picture = screen.add<Snapshot>({}, Stage::area).content().graphics();
    drawSkyAndLand(picture);
    drawRunway(picture);
    drawLights(picture);
}

} // namespace a320
