/*
 * Translates variants to their names and back, the reverse searching with the same names.
 */
#include "core/aircraft_variant.h"

namespace a320 {

QString variantName(AircraftVariant variant) {
    // Indexed by the enumerator's value, so the order must match the enum.
    constexpr const char* names[] = {"EISI", "EISII", "ENH"};
    return names[static_cast<int>(variant)];
}

std::optional<AircraftVariant> variantNamed(const QString& name) {
    for (const auto variant : allVariants)
        if (variantName(variant) == name)
            return variant;
    return std::nullopt;
}

} // namespace a320
