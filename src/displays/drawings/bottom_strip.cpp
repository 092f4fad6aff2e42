/*
 * Draws the strip that is left of the screen's height once the system page has its share:
 * temperatures at the left, the clock in the middle, the gross weight at the right. The entry
 * point wraps the given sprite in a Page, lays down the black ground and the grey rules, then
 * passes that page to small helpers. The aircraft variant sets the rows, so each helper takes its
 * y from the caller.
 */
#include "displays/drawings/bottom_strip.h"

#include "art/synoptic.h"

namespace a320 {
namespace {

using namespace synoptic;

constexpr QRectF strip(0, 0, glass::screen.width(),
                       glass::screen.height() - glass::systemPage.height());
constexpr double dividers[] = {107, 213};

void drawTemperature(Page& page, const QString& name, double y, const QString& resting,
                     bool fitted = true) {
    constexpr double valueEnd = 74;
    page.text({12, y}, name, glass::label.left()).setVisible(fitted);
    page.value(name, {valueEnd, y}, resting).setVisible(fitted);
    page.unit({valueEnd + 5, y}, "°C").setVisible(fitted);
    page.cover(name + "_AMBER_COVER", centred({valueEnd - 12, y}, 28, 13));
}

void drawClock(Page& page, double y) {
    // Hours end 8 left of the middle and minutes start 8 right of it, which keeps 16 free for the
    // H however wide the digits are.
    page.value("CLOCK_HOURS", {middle - 8, y}, {}, glass::value.sized(13).right());
    page.text(centre.at(y + 1), "H", glass::unit);
    page.value("CLOCK_MINUTES", {middle + 8, y + 0.7}, {}, glass::value.sized(11).left());
    page.cover("CLOCK_AMBER_COVER", centred(centre.at(y), 56, 15), "XX  XX");
}

void drawGrossWeight(Page& page, double y) {
    page.text({221, y}, "GW", glass::label.left());
    page.value("GW", {291, y}, "61400");
    page.unit({296, y}, "KG");
}

} // namespace

void drawBottomStrip(Sprite& display, AircraftVariant variant) {
    const Paint rule = glass::line(glass::grey, 1.8);
    constexpr double top = 2;
    Page page(display);
    page.fixed().rect(strip, filled(glass::black));
    page.fixed().line({4, top}, {strip.right() - 4, top}, rule);
    for (const double x : dividers)
        page.fixed().line({x, top}, {x, strip.bottom() - 4}, rule);

    // Only the enhanced aircraft has a third row, for the deviation from the standard atmosphere.
    const bool hasIsa = variant == AircraftVariant::ENH;
    const double firstRow = hasIsa ? 12.5 : 16;
    const double secondRow = firstRow + (hasIsa ? 14 : 15);
    drawTemperature(page, "TAT", firstRow, "-26");
    drawTemperature(page, "SAT", secondRow, "-53");
    // The rows fall at 12.5, 26.5 and 40.5 on the enhanced aircraft, and at 16 and 31 otherwise.
    // There the ISA fields still exist under their names, but hidden.
    drawTemperature(page, "ISA", hasIsa ? secondRow + 14 : strip.bottom() - 6.5, "+0", hasIsa);
    drawClock(page, secondRow);
    drawGrossWeight(page, firstRow);
}

} // namespace a320
