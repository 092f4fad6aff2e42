/*
 * Converts between text, doubles and ints without failing on odd input.
 */
#include "core/number.h"

#include <QLocale>
#include <algorithm>

namespace a320 {

double toNumber(const QString& text) {
    const QStringView trimmed = QStringView(text).trimmed();
    if (trimmed.isEmpty())
        return 0;
    bool ok = false;
    const double value = trimmed.toDouble(&ok);
    return ok && std::isfinite(value) ? value : notANumber;
}

int toInt(double value) {
    using Limits = std::numeric_limits<int>;
    if (std::isnan(value))
        return 0;
    // Clamped first, because casting a double beyond the range of int is undefined.
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

QString toText(double value) {
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (value == 0) // Also the negative zero.
        return QStringLiteral("0");
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

} // namespace a320
