/*
 * Looks up a colour by its name in a fixed table.
 */
#include "core/colours.h"

namespace a320::Colours {

std::optional<Colour> named(const QString& name) {
    // A new constant needs a row here to be found. BLUE and CYAN are two names for one value.
    constexpr std::pair<const char*, Colour> colours[] = {
        {"AMBER", AMBER}, {"CYAN", CYAN},     {"WHITE", WHITE},
        {"GREEN", GREEN}, {"YELLOW", YELLOW}, {"MAGENTA", MAGENTA},
        {"RED", RED},     {"BLACK", BLACK},   {"BLUE", BLUE},
    };
    for (const auto& [known, colour] : colours)
        if (name == QLatin1String(known))
            return colour;
    return std::nullopt;
}

} // namespace a320::Colours
