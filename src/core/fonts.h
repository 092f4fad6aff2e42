#pragma once

#include "stage/text_format.h"

#include <optional>

/// The two fonts of the MCDU.
namespace a320::Fonts {

struct Font {
    const char* name;
    Face face;
};

inline constexpr Font SMALL{"PelorinSmall1.5", Face::McduSmall};
inline constexpr Font LARGE{"Pelorin-FMGC", Face::McduLarge};

/// By the constant's name, in upper case exactly.
inline std::optional<Font> named(const QString& name) {
    if (name == u"SMALL")
        return SMALL;
    if (name == u"LARGE")
        return LARGE;
    return std::nullopt;
}

} // namespace a320::Fonts
