#pragma once

#include "stage/clip.h"

/// What the controls are made of. Light falls from above.
namespace a320::material {

inline constexpr Colour edge = 0x0B0D0F;
inline constexpr Colour recess = 0x101316;
inline constexpr Colour lettering = 0xF4F7FA;
inline constexpr TextFormat legend{Face::Placard, 9, lettering, Align::Centre, Anchor::Middle};

inline Paint blackPlastic() {
    return shadedDown({0x3A3E42, 0x24272A, 0x191B1D}).outlined(edge, 0.8);
}

inline Paint steelAcross() {
    return shadedAcross({0x6C747B, 0xF1F4F6, 0xB4BBC1, 0x596168}).outlined(0x2B3136, 0.6);
}

inline Paint shadow(double opacity = 0.3) {
    return filled(0x000000, opacity);
}

inline Paint gleam(double opacity = 0.2) {
    return stroked(0xFFFFFF, 0.7, opacity);
}

/// A shape below the control's face that does not count as part of it.
inline Shape& ground(Sprite& control) {
    control.graphics();
    Shape& shape = control.addShape();
    control.addChildAt(shape, 0);
    return shape;
}

} // namespace a320::material
