#pragma once

#include "stage/paint.h"

#include <QString>
#include <optional>

/// The colours of the ECAM, which the panels and the drills use as well.
namespace a320::Colours {

inline constexpr Colour AMBER = 0xFF9932;
inline constexpr Colour CYAN = 0x59DFFD;
inline constexpr Colour WHITE = 0xFFFFFF;
inline constexpr Colour GREEN = 0x18F360;
inline constexpr Colour YELLOW = 0xFFFE65;
inline constexpr Colour MAGENTA = 0xFF00FF;
inline constexpr Colour RED = 0xFF0000;
inline constexpr Colour BLACK = 0x333333;
inline constexpr Colour BLUE = CYAN;

/// By the constant's name, in upper case exactly.
std::optional<Colour> named(const QString& name);

} // namespace a320::Colours
