/*
 * Draws the instruments of the cockpit picture: six screens, two loudspeakers, the standby
 * instruments and a dial below the clock. screenUnits computes the screens' housings once for two
 * users: drawInstruments paints them, and screenPlaces returns the named glass areas inside them.
 * As both shrink a unit by glassInset, the areas match the painted glass exactly.
 */
#include "panels/overview/drawings/structure.h"

#include "art/glass.h"
#include "panels/overview/drawings/places.h"

namespace a320::overview {
namespace {

constexpr Colour sky = 0x1C8FD6;
constexpr Colour ground = 0x8A4A1C;

/// A screen's picture, drawn in hundredths of its glass.
struct Screen {
    // Only a reference, so a Screen must not outlive its shape. Here each one is a temporary.
    Shape& shape;
    QRectF glass;

    // Constructing a Screen already paints the housing and the black glass; the methods then add
    // to it.
    Screen(Shape& shape, const QRectF& unit) : shape(shape), glass(grown(unit, -glassInset)) {
        shape.roundRect(grown(unit, -0.5), 3, filled(0x2C343D).outlined(0x11161B, 0.7));
        shape.roundRect(glass, 2, filled(glass::black));
    }

    QPointF at(double x, double y) const { return glass.topLeft() + QPointF(size(x), size(y)); }
    // Both axes scale with the glass's width, so 100 reaches the bottom edge only on a square
    // glass. On a glass 30 wide, 50 becomes 15.
    double size(double length) const { return length * glass.width() / 100; }

    void line(double x1, double y1, double x2, double y2, Colour colour, double width = 1.4) const {
        shape.line(at(x1, y1), at(x2, y2), stroked(colour, size(width)).sharp());
    }

    void horizon(double x, double y, double radius) const {
        // Two half discs share the centre line: the sky covers -90 to 90 degrees and the ground
        // the rest.
        shape.arc(at(x, y), size(radius), -90, 90, filled(sky));
        shape.arc(at(x, y), size(radius), 90, 270, filled(ground));
        for (const double pitch : {-14, -7, 7, 14})
            line(x - 6, y + pitch, x + 6, y + pitch, Colours::WHITE, 0.8);
        // The aircraft symbol leaves the centre free. With a radius of 42, each bar runs from 12.6
        // to 33.6 off the middle.
        for (const double side : {-1, 1})
            line(x + side * radius * 0.3, y, x + side * radius * 0.8, y, Colours::YELLOW, 2);
    }
};

void drawRoundInstrument(Shape& shape, QPointF centre, double radius) {
    shape.roundRect(centred(centre, 2 * radius + 4, 2 * radius + 4), 3, filled(0x2C343D));
    shape.circle(centre, radius, filled(0x08090B));
    for (int angle = 0; angle < 360; angle += 30)
        shape.line(polar(centre, radius - 0.5, angle), polar(centre, radius - 2.5, angle),
                   stroked(Colours::WHITE, 0.5));
    shape.line(centre, polar(centre, radius - 3, 50), stroked(Colours::WHITE, 0.9));
}

void drawLoudspeaker(Shape& shape, const QRectF& place) {
    shape.roundRect(place, 3, filled(0x46586A).outlined(0x27323D, 0.7));
    // Slats every 3.5, starting 5 below the top. A loudspeaker 40 high gets ten, the last one at
    // 36.5.
    for (double y = place.top() + 5; y < place.bottom() - 3; y += 3.5)
        shape.line({place.left() + 5, y}, {place.right() - 5, y}, stroked(0x222B35, 1.2));
}

std::vector<QRectF> screenUnits() {
    // The captain's screens are squares as high as their place, side by side. The ECAM screens are
    // squares as wide as theirs, one above the other.
    const double unit = captainScreens.height();
    const QRectF pfd(captainScreens.topLeft(), QSizeF(unit, unit));
    const QRectF nd = pfd.translated(unit, 0);
    const QRectF ewd(ecamScreens.topLeft(), QSizeF(ecamScreens.width(), ecamScreens.width()));
    return {pfd, nd, mirrored(pfd), mirrored(nd), ewd, ewd.translated(0, ewd.height())};
}

} // namespace

std::vector<ScreenPlace> screenPlaces() {
    const std::vector<QRectF> units = screenUnits();
    // Runs parallel to the list from screenUnits, matched by index. A screen added or moved there
    // needs the same change here.
    const char* names[] = {"mirror_CAPT_PFD", "mirror_CAPT_ND", "mirror_FO_PFD",
                           "mirror_FO_ND",    "mirror_EWD",     "mirror_SD"};
    std::vector<ScreenPlace> places;
    for (std::size_t index = 0; index < units.size(); ++index)
        places.push_back({names[index], grown(units[index], -glassInset)});
    return places;
}

void drawInstruments(Shape& shape) {
    for (const QRectF& unit : screenUnits())
        Screen(shape, unit);
    const QRectF loudspeaker(captainScreens.left() - 62, captainScreens.top() + 22, 44, 40);
    for (const QRectF& place : {loudspeaker, mirrored(loudspeaker)})
        drawLoudspeaker(shape, place);

    const QPointF standby(standbyInstruments.center().x(), standbyInstruments.top());
    // Covers 12 to 48 below the top of the standby place, which leaves room for the round
    // instrument centred at 76.
    Screen(shape, centred(standby + QPointF(0, 30), 36, 36)).horizon(50, 50, 42);
    drawRoundInstrument(shape, standby + QPointF(0, 76), 14);
    drawRoundInstrument(shape, {clock.center().x(), clock.bottom() + 14}, 10);
}

} // namespace a320::overview
