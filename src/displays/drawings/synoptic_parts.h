#pragma once

#include "art/synoptic.h"
#include "displays/drawings/dial_kit.h"

/// What several system pages have in common.
namespace a320::synoptic {

/// For crowded pages and for messages.
inline constexpr TextFormat dense{Face::Display, 9.5, Colours::WHITE, Align::Centre,
                                  Anchor::Middle};
inline constexpr TextFormat engineNumber{Face::Display, 13.5, Colours::WHITE, Align::Centre,
                                         Anchor::Middle};
/// Of a digit in glass::value.
inline constexpr double digitWidth = 7.8;

/// For the shapes of the aircraft and the boxes around readings.
inline Paint outline() {
    return glass::line(glass::grey);
}

/// Digits that end at `pos`, or are centred there if the format is.
RotaryPointer& addReadout(Page& page, const DialClass& dialClass, const QString& name, QPointF pos,
                          double resting, const TextFormat& format = glass::value.right());

/// A symbol that turns as a whole, drawn pointing up, with a frame for each ink.
void addPointer(Page& page, const DialClass& dialClass, const QString& name, QPointF pivot,
                double resting, const Drawing& draw, const Inks& inks = {green, amber});

/// The arc over a valve's pointer, with a word at either end.
void drawValveScale(Page& page, QPointF pivot, double radius, double halfAngle, const QString& low,
                    const QString& high);

/// A number whose tenths are a field of their own, `name` + "_0". `point` is where the two meet.
void addDecimal(Page& page, const QString& name, QPointF point, const QString& whole,
                const QString& tenths);

/// The initial of a hydraulic system on a grey tile: GREEN while it has pressure, else AMBER.
Clip& addSupplyLetter(Page& page, const QString& name, QPointF pos, QChar system);

/// A name under an arrow: GREEN while the source delivers, else AMBER.
void addSource(Page& page, const QString& name, QPointF pos, const QString& words);

/// The five spoilers of each wing, the innermost at `y`: RETRACTED, EXTENDED, FAULT,
/// FAULT_EXTENDED, XX.
void drawSpoilers(Page& page, double y);

/// The fuselage from the side, nose to the left, with a wall at each of those x.
void drawCabinProfile(Page& page, const QRectF& body, std::initializer_list<double> walls);

/// "LDG ELEV AUTO 500 FT", ending at the right edge of the page.
void drawLandingElevation(Page& page, double y);

} // namespace a320::synoptic
