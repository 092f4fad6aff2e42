/*
 * Interpolates linearly: 400 in 0 to 800 becomes 4.25 in -81 to 89.5.
 */
#include "displays/gauges/dial_class.h"

#include "core/core_helper.h"

#include <array>

namespace a320 {

double Span::map(double value, Span onto) const {
    return CoreHelper::xyLinearInterpolation(value, std::array{low, high},
                                             std::array{onto.low, onto.high}, true);
}

} // namespace a320
