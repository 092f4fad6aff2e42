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
    std::reverse(other.begin(), other.end());
    return half + other;
}

Paint skyAndCloud() {
    QLinearGradient view(0, 200, 0, 360);
    view.setStops({{0, toQColor(0x16345C)},
                   {0.5, toQColor(0x3E74AD)},
                   {(horizonY - 201) / 160, toQColor(0xA9C7E0)},
                   {(horizonY - 199) / 160, toQColor(0xC9D6E2)},
                   {1, toQColor(0x8095AB)}});
    return filled(view);
}

void drawWindows(Shape& shape) {
    shape.polygon(withMirror({{150, 190}, {96, 206}, {28, 226}, {28, 420}}),
                  shadedDown({0x1B222B, 0x2A333E}).outlined(0x222A34, 8));
    const Outline windshield{{352, 262}, {126, 222}, {94, 362}, {352, 352}};
    const Outline sideWindow{{110, 222}, {36, 240}, {36, 384}, {78, 364}};
    for (const Outline& pane : {windshield, sideWindow, mirrored(windshield), mirrored(sideWindow)})
        shape.polygon(pane, skyAndCloud().outlined(edge, 3));
}

void drawOverheadLining(Shape& shape) {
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
    shape.rect(onAxis(pedestalCentre.width(), pedestalAft.top(), pedestalLeft.bottom()),
               filled(art::plateDark));
}

} // namespace

void drawStructure(Shape& shape) {
    drawWindows(shape);
    drawOverheadLining(shape);
    drawPedestal(shape);
    drawMainPanel(shape);
    drawGlareshield(shape);
}

} // namespace a320::overview
