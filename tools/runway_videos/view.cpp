/*
 * Draws one picture of an airfield from a given pose, back to front: sky, ground, fog, standing
 * things, lights, then the window posts and glareshield. The ground is built from flat patches,
 * later ones covering earlier ones, and is fogged once as a whole, so what is painted after the
 * fog has to fade by its own distance. One Camera carries the painter, horizon and visibility
 * through the steps and turns metres along and across the runway into pixels. Fixed random seeds
 * repeat the same scenery on every call, so it holds still while the eye moves.
 */
#include "view.h"

#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QtMath>

namespace a320 {
namespace {

// In pixels: a thing 1 m wide covers one pixel at 560 m. Across 640 pixels the view spans just
// under 60 degrees.
constexpr double focalLength = 560;
constexpr double levelHorizonY = 122;
constexpr double nearest = 4;
constexpr double runwayLength = 3000;
constexpr double halfWidth = 22.5;

constexpr QRgb asphalt = 0x4B4E52;
constexpr QRgb paint = 0xDADBD6;
constexpr QRgb whiteLight = 0xFFF6DC;
constexpr QRgb yellowLight = 0xFFD25A;
constexpr QRgb redLight = 0xFF4A38;
constexpr QRgb greenLight = 0x52F08E;

QColor withAlpha(QColor colour, double alpha) {
    colour.setAlphaF(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
    return colour;
}

/// Paints things of the airfield in perspective.
class Camera {
public:
    // Pitching up moves the horizon down the picture: 3 degrees puts it about 29 pixels lower,
    // near row 151. The visibility must be above zero, since clearness divides by it.
    Camera(QImage& image, const Pose& eye, double visibility)
        : painter(&image), visibility(visibility),
          horizon(levelHorizonY + focalLength * std::tan(qDegreesToRadians(eye.pitch))),
          fog(visibility > 3000 ? 0xCBDAE6 : 0xA9AFB5), eye_(eye) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
    }

    /// How much of a thing's own colour is left at that distance: a twentieth at the visibility.
    double clearness(double distance) const { return std::exp(-3 * distance / visibility); }

    /// A rectangle on the ground, given by its near end and its middle line.
    void patch(double along, double length, double across, double width, const QColor& colour) {
        // Cutting the patch off 4 m ahead of the eye keeps project from dividing by zero or
        // mirroring what lies behind. With the eye at 100, a patch from 0 to 3000 is drawn from
        // 104.
        const double near = std::max(along, eye_.along + nearest);
        const double far = along + length;
        // Beyond twice the visibility only exp(-6), about a quarter of a percent, of the colour
        // would outlast the fog.
        if (far <= near || near - eye_.along > 2 * visibility)
            return;
        painter.setBrush(colour);
        painter.drawPolygon(
            QPolygonF({project(near, across - width / 2), project(far, across - width / 2),
                       project(far, across + width / 2), project(near, across + width / 2)}));
    }

    void pair(double along, double length, double across, double width, const QColor& colour) {
        patch(along, length, -across, width, colour);
        patch(along, length, across, width, colour);
    }

    /// Lays the fog over all that is on the ground so far. A row of the picture has one distance.
    void fogGround() {
        for (int y = std::max(0, qFloor(horizon)); y < videoSize.height(); ++y) {
            // The inverse of project for height 0, taken at the middle of the row: from 10 m up,
            // 56 pixels below the horizon is 100 m away. The lower bound is for the first row,
            // whose middle may lie on or above the horizon.
            const double distance = focalLength * eye_.height / std::max(0.01, y + 0.5 - horizon);
            painter.fillRect(0, y, videoSize.width(), 1, withAlpha(fog, 1 - clearness(distance)));
        }
    }

    /// Something that stands on the ground and faces the eye.
    void upright(double along, double across, QSizeF size, QRgb colour, double roundness) {
        if (along - eye_.along < nearest)
            return;
        // Fades by letting the already fogged ground or sky behind it show through.
        painter.setBrush(withAlpha(colour, clearness(along - eye_.along)));
        painter.drawRoundedRect(QRectF(project(along, across - size.width() / 2, size.height()),
                                       project(along, across + size.width() / 2)),
                                roundness, roundness, Qt::RelativeSize);
    }

    /// Lights carry further through fog than the ground does, and wear a halo in it.
    void light(double along, double across, QRgb colour) {
        const double distance = along - eye_.along;
        // At 1000 m in a visibility of 1000 m the factors are about 0.15 and 0.5, so 0.07 is left.
        // The second one dims far lights even in clear air. At or behind the eye the result means
        // nothing, and the distance test below drops it.
        const double strength =
            std::min(1.0, 2.2 * clearness(0.9 * distance)) * std::min(1.0, 500 / distance);
        if (distance < nearest || strength < 0.03)
            return;
        const QPointF centre = project(along, across, 0.1);
        const double radius = 0.7 + 75 / distance;
        const double haloRadius = radius * (visibility < 1000 ? 4.5 : 2.2);
        QRadialGradient halo(centre, haloRadius);
        halo.setStops({{0, withAlpha(colour, 0.5 * strength)}, {1, withAlpha(colour, 0)}});
        painter.setBrush(halo);
        painter.drawEllipse(centre, haloRadius, haloRadius * 0.8);
        painter.setBrush(withAlpha(colour, strength));
        painter.drawEllipse(centre, radius, radius * 0.8);
    }

    /// A row of lights across the runway, from one offset to another on both sides.
    void bars(double along, double from, double to, double pitch, QRgb colour) {
        // Both ends count: 1.5 to 22.5 in steps of 3 gives 8 lights a side, and equal ends give
        // one a side. The pitch must be positive or the loop would not end.
        for (double across = from; across <= to; across += pitch) {
            light(along, across, colour);
            // A light on the centre line is its own mirror image; drawing it twice would make it
            // brighter.
            if (across > 0)
                light(along, -across, colour);
        }
    }

    QPainter painter;
    const double visibility;
    const double horizon;
    const QColor fog;

private:
    QPointF project(double along, double across, double height = 0) const {
        const double scale = focalLength / (along - eye_.along);
        return {videoSize.width() / 2.0 + (across - eye_.across) * scale,
                horizon + (eye_.height - height) * scale};
    }

    // Declared last, so it is not yet set while horizon is initialised; that reads the
    // constructor's argument instead.
    Pose eye_;
};

void paintSky(Camera& camera) {
    const bool fair = camera.visibility > 3000;
    QLinearGradient sky(0, camera.horizon - 260, 0, camera.horizon - 4);
    sky.setStops({{0, fair ? QColor(0x4C86C8) : camera.fog.darker(116)}, {1, camera.fog}});
    camera.painter.fillRect(QRect({}, videoSize), sky);
    if (!fair)
        return;

    QRandomGenerator random(1);
    for (int cloud = 0; cloud < 26; ++cloud) {
        // Height above the horizon in pixels. It also sets the size, so low clouds look small,
        // flat and far away.
        const double rise = 22 + random.bounded(230.0);
        QRadialGradient puff(0.5, 0.5, 0.5);
        puff.setCoordinateMode(QGradient::ObjectMode);
        puff.setStops({{0, withAlpha(Qt::white, 0.5)}, {1, withAlpha(Qt::white, 0)}});
        camera.painter.setBrush(puff);
        camera.painter.drawEllipse(
            QPointF(random.bounded(videoSize.width()), camera.horizon - rise), 36 + rise / 3,
            3 + rise / 16);
    }
    // The base lies a pixel below the horizon to leave no gap; paintLand covers the excess.
    QPolygonF hills{QPointF(videoSize.width(), camera.horizon + 1), QPointF(0, camera.horizon + 1)};
    for (int x = 0; x <= videoSize.width(); x += 8)
        hills << QPointF(x, camera.horizon - 6 - 4 * std::sin(x / 71.0) - 1.5 * std::sin(x / 23.0));
    camera.painter.setBrush(QColor(0xAEC2D0));
    camera.painter.drawPolygon(hills);
}

void paintLand(Camera& camera) {
    constexpr QRgb crops[] = {0x5C7A42, 0x6F8748, 0x8C8F52, 0x4F6E3E, 0x7E7450};
    constexpr QRgb grass = 0x5F7C44;
    camera.painter.fillRect(QRectF(0, camera.horizon, videoSize.width(), videoSize.height()),
                            QColor(grass));
    // A colour is drawn even for a field that patch skips, so each field keeps its own as the eye
    // moves on.
    QRandomGenerator random(2);
    for (double along = -1200; along < 7000; along += 320)
        for (double across = -2600; across <= 2600; across += 260)
            camera.patch(along, 320, across, 260, crops[random.bounded(5)]);
    camera.patch(-350, runwayLength + 700, 0, 520, grass);
    for (double along = -300; along < runwayLength + 300; along += 80)
        camera.patch(along, 40, 0, 240, 0x5A7641);

    constexpr QRgb concrete = 0x73767A;
    camera.patch(0, runwayLength, 180, 23, concrete);
    // These links reach from 20 to 180 m across; the runway, laid later, hides their inner ends.
    for (const double along : {0.0, 900.0, 1600.0, 2200.0, runwayLength - 30})
        camera.patch(along, 30, 100, 160, concrete);
    camera.patch(-60, runwayLength + 120, 0, 2 * halfWidth + 12, 0x626568);
    camera.patch(-60, runwayLength + 120, 0, 2 * halfWidth, asphalt);
}

void paintDesignation(Camera& camera) {
    // Strokes as left, near end, width and length, within a digit of 3 m by 9 m.
    // Runway 36, as the take-off drill's calls, PFD and ND have it.
    constexpr QRectF three[] = {
        {0, 0, 3, 1.5}, {0, 3.8, 3, 1.5}, {0, 7.5, 3, 1.5}, {2.2, 0, 0.8, 9}};
    constexpr QRectF six[] = {
        {0, 0, 3, 1.5}, {0, 3.8, 3, 1.5}, {0, 7.5, 3, 1.5}, {0, 0, 0.8, 9}, {2.2, 0, 0.8, 5}};
    const auto digit = [&](const auto& strokes, double left) {
        // A stroke is given by its left edge but patch wants the middle line: the upright of the 3
        // lies at -4 + 2.2 + 0.4 = -1.4.
        for (const QRectF& stroke : strokes)
            camera.patch(48 + stroke.y(), stroke.height(), left + stroke.center().x(),
                         stroke.width(), paint);
    };
    digit(three, -4);
    digit(six, 1);
}

void paintMarkings(Camera& camera) {
    QRandomGenerator random(3);
    // Faint dark streaks that deepen where they overlap. They go down before the paint, which
    // therefore stays bright.
    for (int mark = 0; mark < 90; ++mark)
        camera.pair(200 + random.bounded(750.0), 30 + random.bounded(90.0),
                    2.4 + random.bounded(3.2), 0.5, withAlpha(Qt::black, 0.1));
    camera.pair(0, runwayLength, halfWidth - 0.5, 0.9, paint);
    for (double along = 69; along < runwayLength - 90; along += 50)
        camera.patch(along, 30, 0, 0.9, paint);
    paintDesignation(camera);

    // Mirrors a marking about the middle of the runway: 400 to 455 also appears at 2545 to 2600.
    const auto atBothEnds = [&](double along, double length, double across, double width) {
        camera.pair(along, length, across, width, paint);
        camera.pair(runwayLength - along - length, length, across, width, paint);
    };
    for (int key = 0; key < 6; ++key)
        atBothEnds(6, 30, 2.7 + key * 3.4, 1.8);
    atBothEnds(400, 55, 13.5, 9);
    for (const auto& [along, stripes] : {std::pair{150, 3}, {300, 3}, {600, 2}, {750, 1}, {900, 1}})
        for (int stripe = 0; stripe < stripes; ++stripe)
            atBothEnds(along, 22.5, 10 + stripe * 3.3, 1.8);
}

void paintSurroundings(Camera& camera) {
    QRandomGenerator random(4);
    // From far to near, so that nearer trees cover those behind.
    for (double along = 4600; along > -800; along -= 14) {
        const double size = 9 + random.bounded(8.0);
        camera.upright(along, -270 - random.bounded(160.0), {size * 1.9, size}, 0x36502F, 90);
    }
    for (double along = 2600; along > 900; along -= 280)
        camera.upright(along, 380, {130, 14 + random.bounded(9.0)}, 0x7D8894, 0);
    camera.upright(1500, 290, {7, 46}, 0x8D959D, 0);
}

void paintLights(Camera& camera) {
    camera.bars(runwayLength, 1.5, halfWidth, 3, redLight);
    for (int index = 1; index * 15 < runwayLength; ++index) {
        const double along = index * 15;
        const double left = runwayLength - along;
        // Red for the last 300 m, red and white in turn from 900 to 300 m, white before. At 585 m
        // left the index is 161, odd, so red; at 600 m it is 160, so white.
        camera.light(along, 0.6, left <= 300 || (left <= 900 && index % 2) ? redLight : whiteLight);
        if (index % 4 == 0)
            camera.bars(along, halfWidth + 1, halfWidth + 1, 1,
                        left <= 600 ? yellowLight : whiteLight);
        if (index % 4 == 0 && along <= 900)
            camera.bars(along, 9, 12, 1.5, whiteLight);
    }
    // The two units nearer the runway are red and the outer two white, whatever the height of the
    // eye.
    for (int unit = 0; unit < 4; ++unit)
        camera.light(400, -halfWidth - 15 - unit * 9, unit < 2 ? redLight : whiteLight);
    camera.bars(-2, 1.5, halfWidth, 3, greenLight);
    for (int before = 30; before <= 900; before += 30) {
        // Five lights in a normal row, 29 in the wide ones at 150 and 300 m.
        camera.bars(-before, 0, before == 150 || before == 300 ? 14 : 2, 1, whiteLight);
        if (before < 300)
            camera.bars(-before, 9, 12, 1.5, redLight);
    }
}

void paintFlightDeck(QPainter& painter) {
    // In fixed pixels of a 640 by 360 picture, so a change of videoSize needs new numbers here.
    // The glareshield is filled last to cover the feet of the posts.
    QPainterPath glareshield({0, 334});
    glareshield.cubicTo({170, 306}, {420, 300}, {640, 304});
    glareshield.lineTo(640, 360);
    glareshield.lineTo(0, 360);
    QPainterPath posts;
    posts.addPolygon(QPolygonF({{0, 0}, {40, 0}, {8, 340}, {0, 340}}));
    posts.addPolygon(QPolygonF({{596, 0}, {640, 0}, {640, 310}, {622, 310}}));
    painter.fillPath(posts, QColor(0x2A3038));
    QLinearGradient shade(0, 300, 0, 360);
    shade.setStops({{0, QColor(0x2B2F35)}, {1, QColor(0x101215)}});
    painter.fillPath(glareshield, shade);
}

} // namespace

QImage paintView(const Pose& eye, double visibility) {
    // The image starts with undefined pixels; paintSky fills them all.
    QImage image(videoSize, QImage::Format_RGB32);
    Camera camera(image, eye, visibility);
    paintSky(camera);
    paintLand(camera);
    paintMarkings(camera);
    camera.fogGround();
    paintSurroundings(camera);
    paintLights(camera);
    paintFlightDeck(camera.painter);
    // The camera outlives the making of the return value, so its painter has to let go of the
    // image first.
    camera.painter.end();
    return image;
}

} // namespace a320
