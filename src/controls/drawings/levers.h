#pragma once

#include "stage/clip.h"

namespace a320 {

/// Where the hover confirmation hangs on a handle.
inline constexpr QPointF engineMasterTooltip(0, 50);
inline constexpr QPointF thrustLeverTooltip(4, 91);
/// The middle of those handles' grips, in the handle's coordinates. All others are centred.
inline constexpr QPointF engineMasterGrip(21.5, 32);
inline constexpr QPointF thrustLeverGrip(25.5, 75);

// `top` and `bottom` are the ends of the handle's travel.
void drawEngineMasterSwitch(Clip& lever, double top, double bottom);
void drawFlapLever(Clip& lever, double top, double bottom);
void drawSpeedBrakeLever(Clip& lever, double top, double bottom);
void drawGearLever(Clip& lever, double top, double bottom);

/// Their slots belong to the quadrant.
void drawLeftThrustLever(Clip& lever);
void drawRightThrustLever(Clip& lever);

} // namespace a320
