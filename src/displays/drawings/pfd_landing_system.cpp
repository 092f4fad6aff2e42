/*
 * Draws the landing system's two scales, their diamonds and the station text. drawIls fills the
 * gauge's sprite, and addLandingSystem puts the gauge, a distance and its unit on the page, hidden
 * at first. These three are separate children of the page, so showing one does not show the
 * others.
 */
#include "displays/drawings/pfd.h"

#include "displays/drawings/dial_kit.h"
#include "displays/gauges/flight_indicators.h"

namespace a320::pfd {
namespace {

using namespace Colours;

constexpr QPointF glideSlopeCentre(211, referenceY);
constexpr QPointF localizerCentre(sphereCentre.x(), 266.5);
constexpr double dot = 25;
constexpr QPointF stationCorner(speedBand.left() + 1, 294.5);
constexpr double linePitch = 9.5;
const TextFormat station = glass::label.faced(Face::Legend).sized(9).in(MAGENTA).left();

void drawDots(Shape& shape, QPointF centre, QPointF direction) {
    // The offsets are -50, -25, 25 and 50. Zero is left out because the yellow line stands there.
    for (const int dots : {-2, -1, 1, 2})
        shape.circle(centre + dots * dot * direction, 2, glass::line(WHITE, 1.1));
}

void drawDiamond(Clip& bug, QPointF centre, double width, double height) {
    const QPointF across(width / 2, 0);
    const QPointF down(0, height / 2);
    bug.addFrame("MAGENTA").polygon(
        {centre - across, centre - down, centre + across, centre + down},
        glass::line(MAGENTA, 1.5));
    bug.addBlankFrame("BLANK");
}

} // namespace

void drawIls(Sprite& ils) {
    Shape& scales = ils.graphics();
    drawDots(scales, glideSlopeCentre, {0, 1});
    rule(scales, glideSlopeCentre - QPointF(6, 0), glideSlopeCentre + QPointF(7, 0), YELLOW, 2);
    drawDots(scales, localizerCentre, {1, 0});
    rule(scales, localizerCentre - QPointF(0, 6), localizerCentre + QPointF(0, 6), YELLOW, 2);

    // The picture is shifted back by the rest position, so with the clip at y = glideSlope the
    // diamond lies on the yellow line, and 25 more puts it on the next dot down. The localizer
    // does the same in x.
    const QPointF glideSlopeRest(0, restPosition::glideSlope);
    drawDiamond(ils.addAt<Clip>(glideSlopeRest, "gs_bug"), glideSlopeCentre - glideSlopeRest, 9,
                14);
    const QPointF localizerRest(restPosition::localizer, 0);
    drawDiamond(ils.addAt<Clip>(localizerRest, "loc_bug"), localizerCentre - localizerRest, 14, 9);

    // The width stops 3 units short of the heading band, which a longer text must not run into.
    ils.addText(stationCorner, "ITRN 109.50", station)
        .fitInto(headingBand.left() - stationCorner.x() - 3);
}

void addLandingSystem(Sprite& page) {
    auto& ils = page.add<Ils>("ils");
    ils.addBlankFrame("ILS");
    ils.hide();

    const QPointF distance = stationCorner + QPointF(0, linePitch);
    auto& dme = dial::addIlsDistance(page, distance - QPointF(2.5, 0), "ILS_DME");
    dme.setValue(10);
    dme.hide();
    addHidden(page, "ILS_NM", "CYAN")
        .addText(distance + QPointF(32, 0.5), "NM", glass::unit.left());
}

} // namespace a320::pfd
