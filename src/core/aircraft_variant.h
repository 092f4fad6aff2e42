#pragma once

#include <QString>
#include <optional>

namespace a320 {

enum class AircraftVariant {
    EISI,  ///< EIS 1 displays and IAE engines
    EISII, ///< EIS 2 displays and CFM engines
    ENH,   ///< the enhanced aircraft with CFM engines
};

inline constexpr AircraftVariant allVariants[] = {AircraftVariant::EISI, AircraftVariant::EISII,
                                                  AircraftVariant::ENH};

/// Only the debug run mode has the marker and the inspection keys.
enum class RunMode { Release, Debug };

QString variantName(AircraftVariant variant);
std::optional<AircraftVariant> variantNamed(const QString& name);

} // namespace a320
