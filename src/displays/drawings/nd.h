#pragma once

#include "art/glass.h"
#include "stage/clip.h"

/// The picture of the navigation display. The aircraft heads north, at a range of ten miles.
namespace a320::nd {

inline constexpr QRectF screen{0, 0, 255, 255};

/// Where the aircraft stands, and the radius of the compass around it.
struct View {
    QPointF centre;
    double radius;
    /// From the aircraft to the compass.
    double miles;
};

inline constexpr View arc{{127.5, 207}, 160, 10};
inline constexpr View rose{{127.5, 130}, 80, 5};

inline const TextFormat label = glass::label.sized(9);
inline const TextFormat small = glass::label.sized(7.5);
inline constexpr double lineWidth = 1.1;

/// Gives the page a frame for each mode.
void drawPage(Clip& page);
/// From the aircraft to the waypoint flown to, as the page writes it, while the route stands at
/// that y.
double milesToGo(double routeY);
/// In its own coordinates, with the aircraft at the origin of its parent. Gives the waypoints'
/// marks, in the order flown, each with the frames "GREEN" and "WHITE".
std::vector<Clip*> drawRoute(Clip& route);

// Each about the origin.
void drawArcCompass(Sprite& compass);
void drawRoseCompass(Sprite& compass);
void drawPlanRings(Sprite& rings);
/// The selected course and the deviation from it.
void drawCourse(Shape& shape, Colour colour);
void drawGlideSlope(Shape& shape);
void drawAircraft(Shape& shape);

} // namespace a320::nd
