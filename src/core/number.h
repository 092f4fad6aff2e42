#pragma once

#include <QString>
#include <cmath>
#include <limits>

namespace a320 {

inline constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

/// The one rule by which text becomes a number: surrounding white space is ignored, an empty text
/// is 0, and anything but a finite decimal number is not a number.
double toNumber(const QString& text);

/// Drops the fraction. Not-a-number gives 0 and a value beyond `int` its nearest end.
int toInt(double value);

/// The shortest text that reads back as the value: "42", "-0.5", "NaN".
QString toText(double value);

/// Halves go towards positive infinity, as on every readout: 2.5 gives 3 and -2.5 gives -2.
inline double roundHalfUp(double value) {
    return std::floor(value + 0.5);
}

} // namespace a320
