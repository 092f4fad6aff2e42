#pragma once

#include "core/aircraft_variant.h"
#include "stage/sprite.h"

namespace a320 {

/// The label that names the aircraft variant of the build.
class DoreveType : public Sprite {
public:
    DoreveType(AircraftVariant variant, const TextFormat& format)
        : txt_(addField({}, "txt", format, variantName(variant))) {}

    QString type() const { return txt_.text(); }
    void setType(const QString& type) { txt_.setText(type); }

private:
    TextField& txt_;
};

} // namespace a320
