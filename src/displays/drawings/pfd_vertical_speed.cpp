/*
 * Builds the vertical speed indicator. drawVerticalSpeed fills the gauge sprite with band, marks,
 * counter and masked needle, laid out around the zero line. addVerticalSpeed puts the gauge on the
 * page together with a hidden cover over the same area, which can black it out and show a flag
 * instead.
 */
#include "displays/drawings/pfd.h"

#include "displays/gauges/pfd_vsi_gauge.h"
#include "stage/snapshot.h"

#include <QtMath>

namespace a320::pfd {
namespace {

using namespace Colours;

constexpr double bandLeft = 276;
/// The needle is cut off along this line, on which the scale's marks stand.
constexpr double readingX = 287;
constexpr double needleEndX = 306;
constexpr double bandReach = tapeHeight / 2;
constexpr QRectF area{bandLeft - 1, referenceY - bandReach - 1, 33, 2 * bandReach + 2};

void drawBand(Shape& shape, double y) {
    constexpr double waist = 48;
    constexpr double narrow = readingX + 3;
    constexpr double wide = 301;
    shape.polygon({{bandLeft, y - bandReach},
                   {narrow, y - bandReach},
                   {wide, y - waist},
                   {wide, y + waist},
                   {narrow, y + bandReach},
                   {bandLeft, y + bandReach}},
                  filled(tapeGrey));
}

void drawMarks(Sprite& dial, const VerticalSpeedScale& scale, double pivotDistance) {
    for (const double speed : {500, 1000, 1500, 2000, 4000, 6000}) {
        // Leaving the loop here relies on the speeds being in ascending order: a scale that ends
        // at 2000 gets four marks on each side of zero, one that ends at 6000 all six.
        if (speed > scale.feetPerMinute.back())
            break;
        const bool numbered = speed == 1000 || speed == 2000 || speed == 6000;
        for (const double side : {-1, 1}) {
            const double angle = qDegreesToRadians(scale.needleAngle(side * speed));
            // The mark goes where the needle will cross readingX. The pivot lies pivotDistance to
            // the right of that line, so at 45 degrees and a distance of 35 the mark stands at y =
            // -35, above zero.
            const double y = -pivotDistance * std::tan(angle);
            rule(dial.graphics(), {readingX - 3, y}, {readingX + 1, y}, WHITE, numbered ? 2 : 1.1);
            if (numbered)
                dial.addText({bandLeft + 4, y}, toText(speed / 1000), glass::label.sized(10));
        }
    }
}

} // namespace

void drawVerticalSpeed(Sprite& gauge, const VerticalSpeedScale& scale) {
    // The counter travels as far up as down from this y of the gauge, always ahead of the needle.
    constexpr double zeroY = 67.25;
    const double pivotDistance = scale.feetPerMinute.back() > 2000 ? 31 : 35;
    // Brings zeroY of the gauge onto referenceY. Children added at {0, zeroY} therefore measure y
    // from the zero line, and `area`, which is in page coordinates, has to be shifted back by
    // referenceY.
    gauge.setY(referenceY - zeroY);

    auto& band = gauge.addAt<Snapshot>({0, zeroY}, {}, area.translated(0, -referenceY));
    drawBand(band.content().graphics(), 0);
    drawMarks(gauge.addAt({0, zeroY}), scale, pivotDistance);
    rule(gauge.addAt<Clip>({0, zeroY}, "pointer0").graphics(), {bandLeft - 1, 0}, {readingX + 1, 0},
         YELLOW, 2);

    constexpr double counterWidth = 15.5;
    auto& counter = gauge.addAt<Clip>({readingX + 2.5, 0}, "vsiCounter");
    counter.graphics().rect({0, -5.5, counterWidth, 11}, filled(glass::black));
    counter.addField({}, "txt", glass::value.sized(11)).setBoxWidth(counterWidth - 0.5, false);

    auto& window = gauge.addAt({0, zeroY});
    // The pivot is at x 318 or 322, beyond the window's right edge at 306, so only the stretch
    // from 287 to 306 can show. The needle is drawn pointing right, away from the window, and must
    // be turned about half a circle to be seen.
    window.setMask(QRectF(QPointF(readingX, -bandReach), QPointF(needleEndX, bandReach)));
    auto& needle = window.addAt<Clip>({readingX + pivotDistance, 0}, "pointer");
    rule(needle.graphics(), {0, 0}, {bandReach, 0}, GREEN, 2);
}

void addVerticalSpeed(Sprite& page, AircraftVariant variant) {
    page.add<PfdVSIGauge>("vsi", variant);

    // Without air data there is no vertical speed: either the altitude is the satellites' or a
    // flag takes the needle's place.
    auto& cover = page.add<Clip>("vsi_gps_cover");
    cover.graphics().rect(area, filled(glass::black));
    cover.addFrame<Sprite>("GPS").addText({area.center().x() - 2, referenceY}, "GPS\nALT",
                                          glass::label.sized(11));
    auto& failed = cover.addFrame<Sprite>("RED");
    const QPointF place(readingX + 1.5, referenceY);
    // The cover's black hides the gauge's own band, so this frame draws it again, at referenceY
    // because the cover uses page coordinates.
    drawBand(failed.graphics(), referenceY);
    failed.graphics().rect(centred(place, 14, 46), filled(glass::black));
    failed.addText(place, "V\n/\nS", flag.pitched(14.5));
    cover.hide();
}

} // namespace a320::pfd
