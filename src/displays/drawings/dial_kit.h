#pragma once

#include "art/glass.h"
#include "displays/gauges/dials.h"
#include "displays/gauges/rotary_pointer.h"

/// Places dials and readouts on a page, drawn and bound: `dial::addReadout(page, at, "G_text",
/// dials::HydGenGauge)`. Their digits are empty until the first value.
namespace a320::dial {

/// A dial's scale. Every place on it comes from the dial's own angles, so that the needle always
/// points at the number which the digits show.
struct Scale {
    const DialClass& dialClass;
    double radius;
    /// Where a needle of rotation 0 points, clockwise from twelve o'clock.
    double turn = 0;

    /// Clockwise from twelve o'clock.
    double angleOf(double value) const { return dialClass.angleOf(value) + turn; }
    /// From the dial's centre; `inset` is measured inwards from the arc.
    QPointF at(double value, double inset = 0) const {
        return polar({}, radius - inset, angleOf(value));
    }
};

/// How a round dial looks. Values are those of the dial, and places are taken from its centre.
struct Look {
    struct Number {
        double value;
        QString text;
        /// Outside the arc, where a needle that rests on the number cannot strike it through.
        bool outside = false;
    };

    /// A stretch of the arc in a colour of its own.
    struct Zone {
        double from;
        double to;
        Colour colour;
    };

    double radius = 28;
    /// See Scale::turn.
    double turn = 0;
    /// The values at the ends of the arc, if it is not to cover the needle's whole travel.
    Span arc{};
    std::vector<double> ticks{};
    /// Each gets a tick as well.
    std::vector<Number> numbers{};
    /// How much further out than the needle's tip the numbers outside the arc stand: room for a
    /// ring that moves there.
    double outsideGap = 0;
    std::vector<Zone> zones{};
    /// The share of the radius that the needle leaves free at the centre.
    double hub = 0;
    /// The right end of the digits, halfway up.
    QPointF digits{16, 10};
    TextFormat format = glass::value;
    /// The width of a grey box around the digits; 0 for none.
    double box = 0;

    QRectF digitBox() const {
        return centred(digits + QPointF(2.5 - box / 2, 0), box, format.size + 2.5);
    }
};

/// Digits alone; `right` is their right end, halfway up. The needle is there but hidden.
RotaryPointer& addReadout(Sprite& page, QPointF right, const QString& name,
                          const DialClass& dialClass, const TextFormat& format = glass::value);

/// Arc, needle and digits.
RotaryPointer& addDial(Sprite& page, QPointF centre, const QString& name,
                       const DialClass& dialClass, const Look& look);

/// A green needle without a scale, for a dial that turns as a whole or has no digits. It reaches
/// from `hub` (a share of the radius) to the scale's arc, and rests at `value`.
RotaryPointer& addNeedle(Sprite& page, QPointF centre, const QString& name, const Scale& scale,
                         double value, double hub = 0);

/// The PFD's magenta ILS distance, 30 wide; `left` is its left end, halfway up.
RotaryPointer& addIlsDistance(Sprite& page, QPointF left, const QString& name);
/// The ND's green DME distance, 23 wide; `left` is its left end, halfway up.
RotaryPointer& addNdDistance(Sprite& page, QPointF left, const QString& name);

// The pieces, for a dial with a drawing of its own. Call the dial's onCreate() when it is drawn.

/// Arc, zones, ticks and numbers, around the origin of `face`.
void drawScale(Sprite& face, const DialClass& dialClass, const Look& look);
/// Scale, needle and digits.
void drawDial(RotaryPointer& dial, const DialClass& dialClass, const Look& look);
/// A stroke along the radius at that angle, as needles and limit marks are.
void drawRadial(Shape& shape, double degrees, double fromRadius, double toRadius,
                const Paint& paint);
/// The needle of a dial that only shows digits.
void addHiddenNeedle(Sprite& readout, QPointF pivot, const QString& name);
/// The digit fields that the dial's class names, fractions in smaller figures.
void addDigits(Sprite& dial, QPointF right, const DialClass& dialClass, const TextFormat& format);

} // namespace a320::dial
