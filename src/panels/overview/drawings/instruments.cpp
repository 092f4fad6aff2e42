#include "panels/overview/drawings/structure.h"

#include "art/glass.h"
#include "panels/overview/drawings/places.h"

namespace a320::overview {
namespace {

constexpr Colour sky = 0x1C8FD6;
constexpr Colour ground = 0x8A4A1C;

/// A screen's picture, drawn in hundredths of its glass.
struct Screen {
    Shape& shape;
    QRectF glass;

    Screen(Shape& shape, const QRectF& unit) : shape(shape), glass(grown(unit, -3.5)) {
        shape.roundRect(grown(unit, -0.5), 3, filled(0x2C343D).outlined(0x11161B, 0.7));
        shape.roundRect(glass, 2, filled(glass::black));
    }

    QPointF at(double x, double y) const { return glass.topLeft() + QPointF(size(x), size(y)); }
    double size(double length) const { return length * glass.width() / 100; }

    void line(double x1, double y1, double x2, double y2, Colour colour, double width = 1.4) const {
        shape.line(at(x1, y1), at(x2, y2), stroked(colour, size(width)).sharp());
    }

    void box(double x, double y, double width, double height, const Paint& paint) const {
        shape.rect({at(x, y), at(x + width, y + height)}, paint);
    }

    void dial(double x, double y, double radius) const {
        shape.arc(at(x, y), size(radius), -120, 70, stroked(Colours::WHITE, size(1.2)));
        shape.line(at(x, y), polar(at(x, y), size(radius), 25), stroked(Colours::GREEN, size(1.5)));
        line(x, y + 5, x + radius, y + 5, Colours::GREEN, 3);
    }

    void horizon(double x, double y, double radius) const {
        shape.arc(at(x, y), size(radius), -90, 90, filled(sky));
        shape.arc(at(x, y), size(radius), 90, 270, filled(ground));
        for (const double pitch : {-14, -7, 7, 14})
            line(x - 6, y + pitch, x + 6, y + pitch, Colours::WHITE, 0.8);
        for (const double side : {-1, 1})
            line(x + side * radius * 0.3, y, x + side * radius * 0.8, y, Colours::YELLOW, 2);
    }
};

void drawPfd(const Screen& screen) {
    screen.horizon(45, 50, 27);
    screen.box(4, 23, 11, 54, filled(glass::darkGrey));
    screen.box(76, 23, 10, 54, filled(glass::darkGrey));
    screen.box(91, 20, 5, 60, filled(glass::darkGrey));
    screen.box(20, 87, 50, 7, filled(glass::darkGrey));
    for (const double x : {5, 25, 45})
        screen.line(x, 7, x + 13, 7, Colours::GREEN, 3);
    screen.line(84, 7, 95, 7, Colours::WHITE, 3);
}

void drawNd(const Screen& screen) {
    const QPointF aircraft = screen.at(50, 82);
    for (const double radius : {22, 42})
        screen.shape.arc(aircraft, screen.size(radius), -62, 62,
                         stroked(Colours::WHITE, 0.4).dashed(1.2, 1.2));
    screen.shape.arc(aircraft, screen.size(62), -47, 47, stroked(Colours::WHITE, 0.8));
    screen.shape.polyline({aircraft, screen.at(50, 46), screen.at(64, 24)},
                          stroked(Colours::GREEN, 0.8));
    screen.line(43, 82, 57, 82, Colours::YELLOW, 2);
    screen.line(50, 78, 50, 91, Colours::YELLOW, 2);
    screen.line(4, 6, 28, 6, Colours::GREEN, 3);
}

void drawEwd(const Screen& screen) {
    for (const double x : {18, 48}) {
        screen.dial(x, 18, 11);
        screen.dial(x, 42, 9);
        screen.line(x - 5, 58, x + 6, 58, Colours::GREEN, 3);
    }
    screen.line(72, 12, 94, 12, Colours::CYAN, 3);
    screen.line(72, 38, 94, 38, Colours::GREEN, 3);
    screen.line(2, 68, 98, 68, glass::grey);
    screen.line(62, 72, 62, 96, glass::grey);
}

void drawSd(const Screen& screen) {
    for (const double x : {20, 50, 80}) {
        screen.line(x, 14, x, 74, Colours::GREEN);
        screen.box(x - 5, 40, 10, 10, filled(glass::black).outlined(Colours::GREEN, 0.6));
    }
    screen.line(20, 26, 80, 26, Colours::GREEN);
    screen.line(2, 84, 98, 84, glass::grey);
}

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
    for (double y = place.top() + 5; y < place.bottom() - 3; y += 3.5)
        shape.line({place.left() + 5, y}, {place.right() - 5, y}, stroked(0x222B35, 1.2));
}

} // namespace

void drawInstruments(Shape& shape) {
    const double unit = captainScreens.height();
    const QRectF pfd(captainScreens.topLeft(), QSizeF(unit, unit));
    const QRectF nd = pfd.translated(unit, 0);
    const QRectF loudspeaker(pfd.left() - 62, pfd.top() + 22, 44, 40);
    for (const auto side : {+[](const QRectF& rect) { return rect; }, mirrored}) {
        drawPfd({shape, side(pfd)});
        drawNd({shape, side(nd)});
        drawLoudspeaker(shape, side(loudspeaker));
    }

    const QRectF ewd(ecamScreens.topLeft(), QSizeF(ecamScreens.width(), ecamScreens.width()));
    drawEwd({shape, ewd});
    drawSd({shape, ewd.translated(0, ewd.height())});

    const QPointF standby(standbyInstruments.center().x(), standbyInstruments.top());
    Screen(shape, centred(standby + QPointF(0, 30), 36, 36)).horizon(50, 50, 42);
    drawRoundInstrument(shape, standby + QPointF(0, 76), 14);
    drawRoundInstrument(shape, {clock.center().x(), clock.bottom() + 14}, 10);
}

} // namespace a320::overview
