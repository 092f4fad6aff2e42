/*
 * Draws the altitude part of a cockpit display: a grey band, the strip of ticks and numbers that
 * slides along it, a rolling digit drum with its yellow or amber outline, the selected altitude
 * and the failure flags. The draw and place functions fill sprites handed to them, while
 * addAltitude puts the gauges on the page and joins them to one another. Strip and drum share one
 * reading line: strip coordinates start at the band's right edge, and placeAltitudeTape shifts
 * them so that readingY falls on referenceY. The radio altitude must be on the page before
 * addAltitude runs.
 */
#include "displays/drawings/pfd.h"

#include "displays/gauges/altimeter_green_numbers.h"
#include "displays/gauges/altimeter_tape.h"
#include "stage/culled_sprite.h"

namespace a320::pfd {
namespace {

using namespace Colours;
using namespace altitudeScale;

constexpr double edge = altitudeBand.right();
// Numbers end 4 units left of the edge, which leaves a gap of 1 after the 3-unit tick beside them.
constexpr double numbersX = edge - 4;
/// In the tape's coordinates, whose origin is at the band's right edge.
constexpr double readingY = topLabelY + altiTapeNumHeight;

/// The drum's windows: for the hundreds and above, and for the last two digits.
constexpr QRectF hundredsWindow{altitudeBand.left() - 1, referenceY - 8.5, 31, 17};
constexpr QRectF rollWindow{edge, referenceY - 14, 18, 28};
constexpr QPointF baroCentre{254, 299};

constexpr double labelY(double feet) {
    // A strip moved by stripY(feet) brings this label to readingY, since the two terms cancel.
    return readingY - stripY(feet);
}

/// The wheel moves down as its number rises.
CulledSprite& addWheel(Sprite& window, const QString& name, double x) {
    return window.addAt<CulledSprite>({x, 0}, name);
}

Sprite& addDrumWindow(Sprite& drum, const QRectF& area) {
    // The window's origin is on the reading line, so wheels can sit at y = 0 and the mask is moved
    // back by referenceY to match. The x values stay in the drum's coordinates. The mask is 0.7
    // shorter at top and bottom than the black box, which keeps rolling digits off the surround.
    auto& window = drum.addAt({0, referenceY});
    window.setMask(area.adjusted(0, 0.7, 0, -0.7).translated(0, -referenceY));
    return window;
}

void drawBandEdges(Shape& shape, Colour colour) {
    rule(shape, altitudeBand.topRight(), altitudeBand.bottomRight(), colour);
    for (const double y : {tapeTop, tapeBottom})
        rule(shape, {altitudeBand.left(), y}, {edge + 10, y}, colour);
}

// The outline is open on the left: eight corners give seven sides, and the one from the last
// corner back to the first is not drawn.
void drawSurround(Shape& shape, Colour colour, double width) {
    const QPointF upperNeck(edge, hundredsWindow.top());
    const QPointF lowerNeck(edge, hundredsWindow.bottom());
    const QPointF corners[] = {hundredsWindow.topLeft(),
                               upperNeck,
                               rollWindow.topLeft(),
                               rollWindow.topRight(),
                               rollWindow.bottomRight(),
                               rollWindow.bottomLeft(),
                               lowerNeck,
                               hundredsWindow.bottomLeft()};
    // A side starts as a rectangle with no height or no width and is thickened by half the line
    // width, so that neighbours meet squarely at the corners. Sides running left or up have
    // negative sizes until normalized() turns them round.
    for (std::size_t side = 1; side < std::size(corners); ++side)
        shape.rect(grown(QRectF(corners[side - 1], corners[side]).normalized(), width / 2),
                   filled(colour));
}

Clip& addPressureSetting(Sprite& page) {
    struct Setting {
        const char* label;
        const char* reference;
        const char* pressure;
    };
    // Frames are picked by label, so the two entries that both read QNH need labels that differ.
    constexpr Setting settings[] = {
        {"QNH", "QNH", "1013"}, {"QNH_INHG", "QNH", "29.92"}, {"QFE", "QFE", "1006"}};

    auto& baro = page.addAt<Clip>(baroCentre, "pressure_setting");
    auto& standard = baro.addFrame<Sprite>("STD");
    standard.graphics().rect(centred({-6, 0}, 33, 15), glass::line(YELLOW));
    standard.addText({-6, 0}, "STD", glass::value.sized(13).in(CYAN));
    for (const Setting& setting : settings) {
        auto& frame = baro.addFrame<Sprite>(setting.label);
        frame.addText({-9, 0}, setting.reference, glass::label.sized(11.5).right());
        frame.addText({-3, 0}, setting.pressure, glass::value.in(CYAN).left());
    }
    baro.addBlankFrame("BLANK");
    return baro;
}

void addFlags(Sprite& page) {
    // Satellite altitude is too coarse for the last two digits, which are struck out.
    Shape& dashes = addHidden(page, "ALTIMETER_AMBER_LINES", "AMBER").graphics();
    for (const double offset : {-2.0, 2.0})
        rule(dashes, {rollWindow.left() + 1.5, referenceY + offset},
             {rollWindow.right() - 1.5, referenceY + offset}, AMBER, 1.6);

    // Painted from back to front: black hides the tape and the drum, the grey band is laid again
    // on top, then come the red edges and a black plate that keeps the word clear of the grey.
    Clip& failed = addHidden(page, "alt_red_cover", "RED");
    failed.graphics()
        .rect({QPointF(altitudeBand.left() - 6, aboveTapes - 8),
               QPointF(rollWindow.right() + 2, belowTapes + 8)},
              filled(glass::black))
        .rect(altitudeBand, filled(tapeGrey));
    drawBandEdges(failed.graphics(), RED);
    failed.graphics().rect(centred(altitudeBand.center(), 33, 16), filled(glass::black));
    failed.addText(altitudeBand.center(), "ALT", flag);

    const QPointF place(edge - 6, aboveTapes);
    Clip& selection = addHidden(page, "alt_sel_red_warning", "RED");
    selection.graphics().rect(centred(place, 54, 15), filled(glass::black));
    selection.addText(place, "ALT SEL", flag.sized(11));
}

} // namespace

void placeAltitudeTape(Sprite& tape) {
    tape.setPos(edge, referenceY - readingY);
    // The mask is in the tape's own coordinates, so the position has to be set first. The extra 6
    // units on the left make room for the altitude marker, whose bracket reaches 4 past the band.
    tape.setMask(altitudeBand.adjusted(-6, 0, 0, 0).translated(-tape.pos()));
}

CulledSprite& drawAltitudeScale(Sprite& strip) {
    for (int feet = 0; feet <= highestHightLimit; feet += 100) {
        // Ticks beside a number are shorter, because the number stands in their way.
        const double length = feet % feetPerLabel == 0 ? 3 : 5;
        rule(strip.graphics(), {-length, labelY(feet)}, {0, labelY(feet)}, WHITE);
    }
    auto& holder = strip.add<CulledSprite>("holder");
    const TextFormat format = scaleNumber.right().spaced(-0.3);
    const double x = numbersX - edge;
    holder.addField({x, topLabelY}, "n1", format, QString::number(highestHightLimit / 100));
    // The top number is the field n1 added above, so the loop starts one label lower. Counting
    // down ends on 0, and meets the short ticks, only while highestHightLimit is a multiple of
    // feetPerLabel. Numbers are in hundreds: 1500 feet reads 15.
    for (int feet = highestHightLimit - feetPerLabel; feet >= 0; feet -= feetPerLabel)
        holder.addAt({x, labelY(feet)}).addField({}, "txt", format, QString::number(feet / 100));
    return holder;
}

Sprite& addAltitudeMarker(Sprite& strip) {
    // The marker's origin is at topMarkerY, so its parts are drawn offset by this much to be
    // centred on the top label's line.
    constexpr double middle = topLabelY - topMarkerY;
    constexpr double left = -altitudeBand.width() - 4;
    constexpr double right = -11;
    constexpr double reach = altitudeMarkReach;
    auto& marker = strip.addAt<Clip>({0, topMarkerY}, "altitude_marker");
    marker.addFrames({"CYAN", "MAGENTA", "WHITE"});
    auto& face = marker.add();
    face.graphics().rect({left + 4, middle - 7, altitudeBand.width() - 1, 14},
                         filled(glass::black));
    auto& box = face.addAt<Shape>({0, middle});
    // The two halves mirror each other and start at the same point, which makes a notch 3.5 deep
    // in the left side. The right side stays open for 7.5 units above and below the middle.
    for (const double side : {-1, 1})
        box.polyline({{left + 3.5, 0},
                      {left, side * 4},
                      {left, side * reach},
                      {right, side * reach},
                      {right, side * 7.5}},
                     glass::line(CYAN, 1.5).sharp());
    auto& text = face.addField({numbersX - edge + 1, middle}, "txt1",
                               scaleNumber.in(CYAN).right().spaced(-0.3));
    marker.onFrame([&marker, &box, &text](int) {
        // The frame's label doubles as the name of its colour, so a frame added above must be
        // labelled with a colour that named() knows.
        const Colour colour = *named(marker.currentLabel());
        box.setTint(colour);
        text.setColour(colour);
    });
    return marker;
}

void drawSelectedAltitude(Clip& readout) {
    readout.addFrames({"BELOW", "ABOVE"});
    auto& text = readout.addField({edge - 7, 0}, "txt1", glass::value.sized(13).in(CYAN));
    text.fitInto(50);
    // Frames count from 1 in the order they were added, so 1 is BELOW and 2 is ABOVE. One field
    // serves both.
    readout.onFrame([&text](int frame) { text.setY(frame == 1 ? belowTapes : aboveTapes); });
}

void drawAltitudeDrum(Sprite& drum) {
    constexpr double digitWidth = 9.7;
    const TextFormat large{Face::Display, 15, GREEN, Align::Centre, Anchor::Middle};
    drum.graphics()
        .rect(hundredsWindow, filled(glass::black))
        .rect(rollWindow, filled(glass::black));

    Sprite& hundreds = addDrumWindow(drum, hundredsWindow);
    // The wheels are centred 24.75, 15.05 and 5.35 left of the edge. std::exchange hands over the
    // present x and steps it on for the next wheel.
    double x = edge - 2.5 * digitWidth - 0.5;
    for (const char* name : {"n1", "n2", "n3"}) {
        CulledSprite& wheel = addWheel(hundreds, name, std::exchange(x, x + digitWidth));
        // Digit 10 is a second 0 beyond the 9, so the wheel can roll from 9 into 0 without showing
        // a gap.
        for (int digit = 0; digit <= 10; ++digit)
            wheel.addText({0, -digit * oneDigitMoveDist}, QString::number(digit % 10), large);
    }

    CulledSprite& roll = addWheel(addDrumWindow(drum, rollWindow), "n4", rollWindow.center().x());
    // The steps run past both ends of a hundred, so that neighbours are in place near 00: -20
    // gives 80, 100 gives 00 and 120 gives 20. Adding 100 keeps the remainder from going negative.
    // A hundred feet takes zeroPozN4 units.
    for (int feet = -20; feet <= 120; feet += 20)
        roll.addText({0, -feet * zeroPozN4 / 100},
                     QString::number((feet + 100) % 100).rightJustified(2, '0'), large.sized(11));
}

void addAltitude(Sprite& page) {
    auto& band = page.add<Clip>("altimeter");
    band.graphics().rect(altitudeBand, filled(tapeGrey));
    drawBandEdges(band.addFrame("WHITE"), WHITE);
    drawBandEdges(band.addFrame("RED"), RED);

    // The tape comes before the marker gauge below, which is handed the tape's numbers. The green
    // numbers in between are handed the field that addAttitude creates.
    auto& tape = page.add<AltimeterTape>("altimeter_tape");
    page.add<AltimeterGreenNumbers>("altGreenNumbers",
                                    page.child<Sprite>("rad_alt").child<TextField>("txt"));
    auto& surround = page.add<Clip>("altimeter_surround");
    drawSurround(surround.addFrame("YELLOW"), YELLOW, glass::lineWidth);
    drawSurround(surround.addFrame("AMBER"), AMBER, 2);

    Clip& pressureSetting = addPressureSetting(page);
    page.add<AltimeterTapeMarker>("altitude_marker_number", tape.altNumbers, pressureSetting);
    addFlags(page);
}

} // namespace a320::pfd
