#pragma once

#include "core/colours.h"
#include "stage/sprite.h"

/// The lettering and lines of the cockpit's screens, so that all pages look like one instrument.
namespace a320::glass {

inline constexpr Colour black = 0x000000;
/// Frames, separators and outlines that carry no state.
inline constexpr Colour grey = 0x858E96;
/// The ground of tapes and filled symbols.
inline constexpr Colour darkGrey = 0x4A5058;

inline constexpr QRectF screen{0, 0, 320, 320};
/// The share of the lower screen above the permanent strip.
inline constexpr QRectF systemPage{0, 0, 320, 270};

inline constexpr double lineWidth = 1.3;

/// All centred on their position; see TextFormat::left and right.
inline constexpr TextFormat label{Face::Display, 10.5, Colours::WHITE, Align::Centre,
                                  Anchor::Middle};
inline constexpr TextFormat smallLabel{Face::Display, 8.5, Colours::WHITE, Align::Centre,
                                       Anchor::Middle};
inline constexpr TextFormat unit{Face::Display, 8.5, Colours::CYAN, Align::Centre, Anchor::Middle};
inline constexpr TextFormat value{Face::Display, 12, Colours::GREEN, Align::Centre, Anchor::Middle};
inline constexpr TextFormat title{
    Face::Display, 13.5, Colours::WHITE, Align::Centre, Anchor::Middle, 0, 0, true};

inline Paint line(Colour colour, double width = lineWidth) {
    return stroked(colour, width);
}

} // namespace a320::glass
