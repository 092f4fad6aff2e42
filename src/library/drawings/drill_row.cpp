#include "library/drawings/drill_row.h"

#include "art/ui.h"
#include "core/colours.h"
#include "core/number.h"
#include "library/drawings/symbols.h"
#include "library/loader.h"
#include "stage/typefaces.h"

namespace a320 {
namespace {

constexpr double middle = 15;
constexpr TextFormat cellFormat{Face::Prose, 16, 0x000000, Align::Left, Anchor::Middle};
constexpr double smallestText = 13;
constexpr double cellGap = 12;
/// Below the last line of a name that wraps.
constexpr double bottomPadding = 7;

constexpr double nameRoom = drillColumn::system - cellGap - drillColumn::name;
constexpr double systemRoom = drillColumn::phase - cellGap - drillColumn::system;
constexpr double phaseRoom = drillColumn::markers - drillColumn::phase;

std::optional<Colour> classColour(const QString& refID) {
    if (refID.isEmpty())
        return Colours::GREEN;
    const double code = toNumber(refID);
    if (code == 0 || code == 2)
        return Colours::AMBER;
    if (code == 1 || code == 3)
        return Colours::RED;
    return std::nullopt;
}

/// A long name gets smaller and then wraps, its first line level with the other cells, rather
/// than run into the next column or shrink beyond reading. Short cells only get smaller.
void layOutCell(TextField& cell, double room, bool mayWrap) {
    if (cell.textWidth() <= room)
        return;
    const double fitting = std::floor(cellFormat.size * room / cell.textWidth());
    const TextFormat smaller = cellFormat.sized(std::max(smallestText, fitting));
    cell.setFormat(smaller);
    if (cell.textWidth() <= room)
        return;
    if (!mayWrap) {
        cell.fitInto(room);
        return;
    }
    const double pitch = 1.3 * smaller.size;
    cell.setFormat(smaller.anchored(Anchor::Top).pitched(pitch));
    cell.setY(middle - pitch / 2);
    cell.setBoxWidth(room);
}

TextField& addCell(Sprite& row, double start, double room, const QString& text, bool mayWrap) {
    TextField& cell = row.addText({start, middle}, oneLine(text), cellFormat);
    layOutCell(cell, room, mayWrap);
    return cell;
}

Shape& addMarker(Sprite& row, const QString& name, double x, double width) {
    return row.addAt<Shape>({x, 0}, name).rect({0, 0, width, 2 * middle}, hitArea());
}

} // namespace

void drawDrillRow(Sprite& row, const ListedDrill& drill) {
    using namespace drillColumn;
    row.add<Shape>("rule");

    constexpr QPointF dotCorner(11, 7);
    auto& dot = row.addAt<Shape>(dotCorner, "point");
    dot.circle({5, middle - dotCorner.y()}, 5, filled(ui::mutedInk));
    dot.setTint(classColour(drill.refID));

    addCell(row, name, nameRoom, drill.name, true);
    addCell(row, drillColumn::system, systemRoom, drill.system, false);
    addCell(row, phase, phaseRoom, drill.f_phase, false);

    constexpr double circleX = 813;
    drawDownloadArrow(addMarker(row, "arrow", markers, 32), {markerCentre - markers, middle},
                      downloadArrowColour);
    drawDownloadedMark(addMarker(row, "circle", circleX, 16), {markerCentre - circleX, middle});
    row.addAt<Loader>({832, 7}, "ldr", 8, ui::raised);
    row.setButtonMode(true);
}

double wrappedNameHeight(const ListedDrill& drill) {
    return DrillRowMeasure().wrappedNameHeight(drill);
}

DrillRowMeasure::DrillRowMeasure() : metrics_(widgetFont(cellFormat)) {}

std::optional<double> DrillRowMeasure::quickWidth(const QString& name) const {
    double width = 0;
    for (const QChar letter : name) {
        if (letter.unicode() >= advances_.size())
            return std::nullopt;
        double& advance = advances_[letter.unicode()];
        if (advance == 0)
            advance = metrics_.horizontalAdvance(letter);
        width += advance;
    }
    return width;
}

double DrillRowMeasure::wrappedNameHeight(const ListedDrill& drill) const {
    // Most names fit, and laying them all out, or even shaping them, would slow the building of
    // a long catalogue. Pairs of letters may sit a little closer or wider than apart, hence the
    // margin.
    const QString name = oneLine(drill.name);
    const std::optional<double> quick = quickWidth(name);
    if (quick ? *quick < 0.8 * nameRoom : metrics_.horizontalAdvance(name) < 0.9 * nameRoom)
        return 0;
    TextField cell(cellFormat, name);
    layOutCell(cell, nameRoom, true);
    return cell.lineCount() < 2 ? 0 : cell.y() + cell.textHeight() + bottomPadding;
}

void drawDrillRowGround(Sprite& row, QSizeF size, bool lit) {
    // A finger finds the row anywhere on it, the blanks between the columns included.
    const QRectF whole({}, size);
    Shape& ground = row.graphics().clear().rect(whole, hitArea());
    if (lit)
        ground.rect(whole, filled(0x61A7E2, 0.9));
    row.child<Shape>("rule").clear().rect({0, size.height() - 1, size.width(), 1},
                                          filled(0xEDF0F4));
}

} // namespace a320
