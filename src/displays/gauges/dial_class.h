#pragma once

#include "core/number.h"
#include "stage/paint.h"

#include <initializer_list>

namespace a320 {

/// Two values or two angles. Not numbers unless given.
struct Span {
    double low = notANumber;
    double high = notANumber;

    bool given() const { return !std::isnan(low); }
    /// The place in `onto` that corresponds to a value of this span, held at both ends.
    double map(double value, Span onto) const;
};

/// What tells one kind of dial from another. Angles are clockwise degrees.
struct DialClass {
    enum BandState { DISPLAY_COLOUR_STEADY, DISPLAY_COLOUR_PULSING };

    /// Holds from its threshold up to the next band's. The first also holds below.
    struct Band {
        double from;
        Colour colour;
        BandState state = DISPLAY_COLOUR_STEADY;
    };

    /// The instance names of the parts that the dial moves and writes; none for a part it lacks.
    struct Parts {
        /// As the needle: the dial turns as a whole.
        static constexpr auto SYMBOL = "";

        const char* needle = nullptr;
        const char* whole = nullptr;
        const char* fraction = nullptr;
    };

    /// A value is rounded to the fraction digits, then to the step.
    struct Digits {
        int whole = 3;
        int fraction = 0;
        double step = 1;
    };

    enum class Donut { None, ByValue, ByAngle };

    /// What only a few dials have.
    struct Extras {
        /// The values at the needle's two end angles, where they are not those of the range.
        Span needleSpan{};
        /// Pointer commands are clamped to the range.
        bool valueLimit = true;
        Span amberAngles{};
        Donut donut = Donut::None;
    };

    Span range;
    /// Not given for a readout whose needle does not turn.
    Span angles;
    std::initializer_list<Band> bands;
    Parts parts;
    Digits digits;
    Extras extras;

    Span needleSpan() const { return extras.needleSpan.given() ? extras.needleSpan : range; }
    double angleOf(double value) const { return needleSpan().map(value, angles); }
};

} // namespace a320
