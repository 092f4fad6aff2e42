/*
 * Paints the fixed parts of the flight deck, in picture coordinates, onto one shape that the
 * drawing functions share. Symmetric outlines are given as their left half and completed about the
 * centre line, x 356. The parts are drawn from back to front, and the overlaps between them rely
 * on that order.
 */
#include "panels/overview/drawings/structure.h"

#include "art/plate.h"
#include "art/ui.h"
#include "panels/overview/drawings/places.h"

namespace a320::overview {
namespace {

constexpr Colour edge = 0x0A0D11;
constexpr double horizonY = 322;

using Outline = QList<QPointF>;

Outline mirrored(Outline outline) {
    for (QPointF& point : outline)
        point.setX(2 * centreX - point.x());
    return outline;
}

/// The left half of a symmetric figure, completed.
Outline withMirror(const Outline& half) {
    Outline other = mirrored(half);
    // Reversed, the right half runs back up from where the left half ended. In the same order, the
    // joining line would cross the figure.
    std::reverse(other.begin(), other.end());
    return half + other;
}

Paint skyAndCloud() {
    constexpr double top = 250;
    constexpr double bottom = 380;
    // The horizon lies (322 - 250) / 130, about 0.554, of the way down. The stops 0.01 on either
    // side of it are 2.6 units apart, which keeps its edge crisp.
    constexpr double horizon = (horizonY - top) / (bottom - top);
    QLinearGradient view(0, top, 0, bottom);
    view.setStops({{0, toQColor(0x1D4478)},
                   {horizon * 0.6, toQColor(0x4F88C0)},
                   {horizon - 0.01, toQColor(0xA9C7E0)},
                   {horizon + 0.01, toQColor(0xC9D6E2)},
                   {1, toQColor(0x74899F)}});
    return filled(view);
}

void drawWindows(Shape& shape) {
    shape.polygon(
        withMirror({{overheadLeft.left(), 110}, {120, 196}, {30, 244}, {30, 400}, {48, 440}}),
        shadedDown({ui::backdrop, 0x252E39, 0x2A333E, 0x161C23}));
    const Outline windshield{{352, 282}, {166, 270}, {142, 258}, {106, 360}, {352, 352}};
    const Outline sideWindow{{126, 254}, {38, 268}, {38, 386}, {90, 362}};
    for (const Outline& pane : {windshield, sideWindow, mirrored(windshield), mirrored(sideWindow)})
        shape.polygon(pane, skyAndCloud().outlined(edge, 3));
}

void drawOverheadLining(Shape& shape) {
    // The qualification is needed: the mirrored() for outlines in this unnamed namespace hides the
    // one for rectangles.
    const QRectF lining = grown(overheadLeft | overview::mirrored(overheadLeft), 6);
    ui::drawShadow(shape, lining, 10);
    shape.roundRect(lining.adjusted(0, -12, 0, 0), 10, filled(0x2B3541).outlined(edge));
}

void drawMainPanel(Shape& shape) {
    const QRectF& panel = mainPanel;
    shape.polygon(withMirror({panel.topLeft() + QPointF(10, -6),
                              {panel.left(), panel.top() + 20},
                              {panel.left(), panel.bottom() - 30},
                              {standbyInstruments.left() - 26, panel.bottom() - 30},
                              {standbyInstruments.left() - 10, panel.bottom()}}),
                  shadedDown({0x3A4A5B, art::plateDark, art::plateDark}).outlined(edge));
    // The seams are not mirror images: 265 lies just left of the standby instruments, 450 just
    // right of the gear indicator, which ends at 448.
    for (const double x : {standbyInstruments.left() - 5, 2 * centreX - 262.0})
        art::drawSeam(shape, {x, panel.top()}, {x, panel.bottom() - 4});
}

void drawGlareshield(Shape& shape) {
    const double top = fcu.top() - 6;
    const double bottom = fcu.bottom() + 4;
    shape.polygon(withMirror({{captainEfis.left() - 6, top},
                              {100, top + 9},
                              {50, bottom - 10},
                              {48, bottom + 4},
                              {110, bottom}}),
                  shadedDown({0x2B3139, 0x14181D}).outlined(edge, 2));
}

void drawPedestal(Shape& shape) {
    const QRectF body = grown(pedestalLeft | overview::mirrored(pedestalLeft), 4);
    const QRectF aft = grown(speedBrakes | overview::mirrored(speedBrakes), 4);
    shape.polygon(withMirror({body.topLeft(),
                              body.bottomLeft(),
                              {aft.left() - 10, body.bottom() + 6},
                              aft.bottomLeft()}),
                  filled(0x2B3541).outlined(edge, 1.5));
    // Fills the strip beside the narrower aft part, y 650 to 712, between the two side columns.
    shape.rect(onAxis(pedestalCentre.width(), pedestalAft.top(), pedestalLeft.bottom()),
               filled(art::plateDark));
}

} // namespace

void drawStructure(Shape& shape) {
    drawWindows(shape);
    drawOverheadLining(shape);
    drawPedestal(shape);
    drawMainPanel(shape);
    // The glareshield reaches down to y 392, over the main panel's upper edge at 386, so it comes
    // after it.
    drawGlareshield(shape);
}

} // namespace a320::overview
