#pragma once

#include "library/service/drill_record.h"
#include "stage/sprite.h"

#include <QFontMetricsF>
#include <QHash>
#include <array>
#include <optional>

namespace a320 {

/// Where the columns of the drill list start.
namespace drillColumn {
inline constexpr double name = 34;
inline constexpr double system = 447;
inline constexpr double phase = 683;
inline constexpr double markers = 800;
inline constexpr double markerCentre = 821;
} // namespace drillColumn

inline constexpr Colour downloadArrowColour = 0x7C8B9C;

/// The height of a row that shows the whole of a long name, system or phase; 0 when each of them
/// takes one line.
double wrappedRowHeight(const ListedDrill& drill);

/// The same for many rows, with the font's metrics looked up once.
class DrillRowMeasure {
public:
    DrillRowMeasure();
    double wrappedRowHeight(const ListedDrill& drill) const;

private:
    /// The width of a text of plain letters, from the advances of its letters; none for others.
    std::optional<double> quickWidth(const QString& text) const;
    /// Without laying it out.
    bool surelyFits(const QString& text, double room) const;

    QFontMetricsF metrics_;
    mutable std::array<double, 128> advances_{};
    /// For each cell, the height of the texts laid out so far.
    mutable std::array<QHash<QString, double>, 3> wrappedBottoms_;
};
void drawDrillRow(Sprite& row, const ListedDrill& drill);
/// The rule below the row and, while it is lit, its highlight.
void drawDrillRowGround(Sprite& row, QSizeF size, bool lit);

} // namespace a320
