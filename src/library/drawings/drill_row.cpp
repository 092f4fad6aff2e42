#include "library/drawings/drill_row.h"

#include "art/ui.h"
#include "core/colours.h"
#include "core/number.h"
#include "library/drawings/symbols.h"
#include "library/loader.h"

namespace a320 {
namespace {

constexpr double middle = 15;
constexpr TextFormat cellFormat{Face::Prose, 16, 0x000000, Align::Left, Anchor::Middle};
constexpr double smallestText = 11;
constexpr double cellGap = 12;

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

/// A long text gets smaller, then narrower, rather than run into the next column.
void addCell(Sprite& row, double start, double end, const QString& text) {
    const double room = end - start;
    TextField& cell = row.addText({start, middle}, oneLine(text), cellFormat);
    if (cell.textWidth() > room) {
        const double fitting = std::floor(cellFormat.size * room / cell.textWidth());
        cell.setFormat(cellFormat.sized(std::max(smallestText, fitting)));
        cell.fitInto(room);
    }
}

Shape& addMarker(Sprite& row, const QString& name, double x, double width) {
    return row.addAt<Shape>({x, 0}, name).rect({0, 0, width, 2 * middle}, hitArea());
}

} // namespace

void drawDrillRow(Sprite& row, const ListedDrill& drill) {
    using namespace drillColumn;
    row.add<Shape>("rule").setTakesPointer(false);

    constexpr QPointF dotCorner(11, 7);
    auto& dot = row.addAt<Shape>(dotCorner, "point");
    dot.circle({5, middle - dotCorner.y()}, 5, filled(ui::mutedInk));
    dot.setTint(classColour(drill.refID));

    addCell(row, name, drillColumn::system - cellGap, drill.name);
    addCell(row, drillColumn::system, phase - cellGap, drill.system);
    addCell(row, phase, markers, drill.f_phase);

    constexpr double circleX = 813;
    drawDownloadArrow(addMarker(row, "arrow", markers, 32), {markerCentre - markers, middle},
                      downloadArrowColour);
    drawDownloadedMark(addMarker(row, "circle", circleX, 16), {markerCentre - circleX, middle});
    row.addAt<Loader>({832, 7}, "ldr", 8, ui::raised);
    row.setButtonMode(true);
}

void drawDrillRowGround(Sprite& row, QSizeF size, bool lit) {
    row.child<Shape>("rule").clear().rect({0, size.height() - 1, size.width(), 1},
                                          filled(0xEDF0F4));
    Shape& highlight = row.graphics().clear();
    if (lit)
        highlight.rect({0, 0, size.width() - 100, size.height()}, filled(0x61A7E2, 0.9));
}

} // namespace a320
