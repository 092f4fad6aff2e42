/*
 * Draws the heading scale of a cockpit display: ticks and numbers on a grey band, a fixed yellow
 * line, a triangular bug and a red failure cover. drawHeadingTape builds the tape about
 * lubberFoot, the middle of the band's top edge, and returns the numbers to its caller. addHeading
 * puts the gauge on the page, with its cover above.
 */
#include "displays/drawings/pfd.h"

#include "displays/gauges/flight_indicators.h"
#include "stage/culled_sprite.h"

namespace a320::pfd {
namespace {

using namespace Colours;

constexpr QPointF lubberFoot(headingBand.center().x(), headingBand.top());
constexpr double lubberHeight = 9;

// The bottom edge is left open.
void drawBand(Shape& shape, const QRectF& band, Colour edges) {
    shape.rect(band, filled(tapeGrey));
    rule(shape, band.topLeft(), band.topRight(), edges);
    rule(shape, band.topLeft(), band.bottomLeft(), edges);
    rule(shape, band.topRight(), band.bottomRight(), edges);
}

CulledSprite& drawScale(Sprite& scale) {
    // The scale goes 30 degrees past both ends, so that the band stays filled on either side of
    // north: -30 is labelled 33 and 390 is labelled 3. Adding 360 first keeps the remainder from
    // going negative.
    constexpr int overlap = 30;
    auto& numbers = scale.add<CulledSprite>();
    for (int degrees = -overlap; degrees <= 360 + overlap; degrees += 5) {
        const double x = degrees * headingUnitsPerDegree;
        const bool numbered = degrees % 10 == 0;
        rule(scale.graphics(), {x, 0}, {x, numbered ? 6 : 3.5}, WHITE);
        if (numbered)
            numbers.addText({x, 13.2}, QString::number((degrees + 360) % 360 / 10),
                            glass::label.sized(degrees % 30 == 0 ? 12.5 : 9.5));
    }
    return numbers;
}

} // namespace

CulledSprite& drawHeadingTape(Sprite& tape) {
    const QRectF band = headingBand.translated(-lubberFoot);
    tape.setPos(lubberFoot);
    // Ten more units at the top let the yellow line and the bug show above the band.
    tape.setMask(band.adjusted(-0.7, -lubberHeight - 1, 0.7, 0));
    drawBand(tape.graphics(), band, WHITE);
    CulledSprite& numbers = drawScale(tape.add<Clip>("di").add());

    auto& bug = tape.add<Clip>("heading_bug");
    bug.addFrame("CYAN").polygon({{0, -1}, {-5, -lubberHeight}, {5, -lubberHeight}},
                                 glass::line(CYAN));
    bug.addBlankFrame("BLANK");
    Shape& fixed = tape.addShape();
    rule(fixed, {0, -lubberHeight}, {0, 1}, YELLOW, 2.2);
    // The track, which is the heading while the wind is on the nose.
    fixed.polygon({{0, 1}, {2.4, 3.7}, {0, 6.4}, {-2.4, 3.7}}, glass::line(GREEN));
    return numbers;
}

void addHeading(Sprite& page) {
    page.add<Di>("di");

    Clip& failed = addHidden(page, "hdg_red_cover", "RED");
    // The black reaches far enough up to hide the line and the bug as well, and the band is then
    // drawn again on top of it.
    failed.graphics().rect(headingBand.adjusted(-1, -lubberHeight - 1.5, 1, 1),
                           filled(glass::black));
    drawBand(failed.graphics(), headingBand, RED);
    const QPointF place = headingBand.center() + QPointF(0, 0.5);
    failed.graphics().rect(centred(place, 33, 15), filled(glass::black));
    failed.addText(place, "HDG", flag);
}

} // namespace a320::pfd
