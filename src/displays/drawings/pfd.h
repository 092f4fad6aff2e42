#pragma once

#include "art/glass.h"
#include "displays/gauges/pfd_scales.h"
#include "stage/clip.h"

namespace a320 {
class CulledSprite;
}

/// The picture of the primary flight display. Places are in the page's coordinates.
namespace a320::pfd {

/// The page has a margin of glass around it, into which its outer scales reach.
inline constexpr QRectF screen = glass::screen.translated(-10, -10);

/// The line on which both tapes, the horizon and the vertical speed are read.
inline constexpr double referenceY =
    speedScale::speedTapeInitPos + speedScale::poincerInitPos * speedScale::tapeScale;
inline constexpr double tapeHeight = 201;
inline constexpr double tapeTop = referenceY - tapeHeight / 2;
inline constexpr double tapeBottom = tapeTop + tapeHeight;

inline constexpr QRectF speedBand{-3, tapeTop, 36, tapeHeight};
/// With room for the marks beside the band.
inline constexpr QRectF speedWindow = speedBand.adjusted(0, 0, 15, 0);
inline constexpr QRectF altitudeBand{224, tapeTop, 30, tapeHeight};
inline constexpr QRectF headingBand{58, 286, 144, 20};

inline constexpr QPointF sphereCentre{130, referenceY};
inline constexpr double sphereRadius = 83;
inline constexpr double sphereHalfWidth = 72;

/// Where a target beyond the tape's end is written.
inline constexpr double aboveTapes = tapeTop - 9;
inline constexpr double belowTapes = tapeBottom + 9;

/// How far a number of a tape, and one of the drum, can be from a window and still show in it.
inline constexpr double numberReach = 9;
inline constexpr double drumReach = 19;

inline constexpr Colour tapeGrey = 0x565C66;
/// The speed bug's frames: a managed target, then a selected one.
inline constexpr Colour speedTargetColours[] = {Colours::MAGENTA, Colours::CYAN};
/// The decision speed that the take-off frame of the characteristic speeds marks.
inline constexpr double decisionSpeed = 138;
/// Half the speed bug's height, in the page's units.
inline constexpr double speedBugReach = 6.5;
inline const TextFormat scaleNumber = glass::label.sized(12.5);
inline constexpr TextFormat flag{Face::DisplayBold, 14, Colours::RED, Align::Centre,
                                 Anchor::Middle};

/// A level or upright line as a rectangle, which paints far quicker than a stroke.
void rule(Shape& shape, QPointF from, QPointF to, Colour colour, double width = glass::lineWidth);
/// A clip that starts hidden, with one labelled frame.
Clip& addHidden(Sprite& parent, const QString& name, const QString& label);

void drawPage(Sprite& page, AircraftVariant variant);

// The instruments, each with its gauges and its flags.
void addFlightModeAnnunciator(Sprite& page);
void addAttitude(Sprite& page);
void addAirspeed(Sprite& page);
void addAltitude(Sprite& page);
void addVerticalSpeed(Sprite& page, AircraftVariant variant);
void addHeading(Sprite& page);
void addLandingSystem(Sprite& page);

// What the gauges draw themselves with. One that draws a long scale gives its numbers.
CulledSprite& drawSpeedTape(Sprite& tape);
void placeAltitudeTape(Sprite& tape);
CulledSprite& drawAltitudeScale(Sprite& strip);
/// The selected-altitude mark. Its drawing is its one child, which may be moved inside it.
Sprite& addAltitudeMarker(Sprite& strip);
/// How far the mark's drawing reaches up and down from its middle.
inline constexpr double altitudeMarkReach = 21;
void drawSelectedAltitude(Clip& readout);
void drawAltitudeDrum(Sprite& drum);
void drawVerticalSpeed(Sprite& gauge, const VerticalSpeedScale& scale);
void drawAttitudeSphere(Sprite& sphere);
Shape& drawFdBar(Sprite& bar);
CulledSprite& drawHeadingTape(Sprite& tape);
void drawIls(Sprite& ils);

} // namespace a320::pfd
