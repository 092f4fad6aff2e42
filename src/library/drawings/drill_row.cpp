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

/// A long text gets smaller and then wraps, its first line level with the other cells, rather
/// than run into the next column or shrink beyond reading. The row grows to hold it.
void layOutCell(TextField& cell, double room) {
    if (cell.textWidth() <= room)
        return;
    const double fitting = std::floor(cellFormat.size * room / cell.textWidth());
    const TextFormat smaller = cellFormat.sized(std::max(smallestText, fitting));
    cell.setFormat(smaller);
    if (cell.textWidth() <= room)
        return;
    const double pitch = 1.3 * smaller.size;
    cell.setFormat(smaller.anchored(Anchor::Top).pitched(pitch));
    cell.setY(middle - pitch / 2);
    cell.setBoxWidth(room);
}

struct Cell {
    double start;
    double room;
    QString ListedDrill::*text;
};
/// The name, the system and the phase.
constexpr std::array<Cell, 3> cells{{{drillColumn::name, nameRoom, &ListedDrill::name},
                                     {drillColumn::system, systemRoom, &ListedDrill::system},
                                     {drillColumn::phase, phaseRoom, &ListedDrill::f_phase}}};

/// Where the text of a cell that wraps ends, with some room below; 0 for one line.
double wrappedBottom(const TextField& cell) {
    return cell.lineCount() < 2 ? 0 : cell.y() + cell.textHeight() + bottomPadding;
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

    for (const Cell& cell : cells)
        layOutCell(row.addText({cell.start, middle}, oneLine(drill.*cell.text), cellFormat),
                   cell.room);

    constexpr double circleX = 813;
    drawDownloadArrow(addMarker(row, "arrow", markers, 32), {markerCentre - markers, middle},
                      downloadArrowColour);
    drawDownloadedMark(addMarker(row, "circle", circleX, 16), {markerCentre - circleX, middle});
    row.addAt<Loader>({832, 7}, "ldr", 8, ui::raised);
    row.setButtonMode(true);
}

double wrappedRowHeight(const ListedDrill& drill) {
    return DrillRowMeasure().wrappedRowHeight(drill);
}

DrillRowMeasure::DrillRowMeasure() : metrics_(widgetFont(cellFormat)) {}

std::optional<double> DrillRowMeasure::quickWidth(const QString& text) const {
    double width = 0;
    for (const QChar letter : text) {
        if (letter.unicode() >= advances_.size())
            return std::nullopt;
        double& advance = advances_[letter.unicode()];
        if (advance == 0)
            advance = metrics_.horizontalAdvance(letter);
        width += advance;
    }
    return width;
}

bool DrillRowMeasure::surelyFits(const QString& text, double room) const {
    // Pairs of letters may sit a little closer or wider than apart, hence the margin.
    const std::optional<double> quick = quickWidth(text);
    return quick ? *quick < 0.8 * room : metrics_.horizontalAdvance(text) < 0.9 * room;
}

double DrillRowMeasure::wrappedRowHeight(const ListedDrill& drill) const {
    // Most texts fit, and laying them all out, or even shaping them, would slow the building of
    // a long catalogue. Many drills share a system or a phase.
    double height = 0;
    for (std::size_t column = 0; column < cells.size(); ++column) {
        const Cell& cell = cells[column];
        const QString text = oneLine(drill.*cell.text);
        if (surelyFits(text, cell.room))
            continue;
        auto known = wrappedBottoms_[column].constFind(text);
        if (known == wrappedBottoms_[column].cend()) {
            TextField field(cellFormat, text);
            field.setY(middle);
            layOutCell(field, cell.room);
            known = wrappedBottoms_[column].insert(text, wrappedBottom(field));
        }
        height = std::max(height, *known);
    }
    return height;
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
