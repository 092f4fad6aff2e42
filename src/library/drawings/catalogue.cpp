/*
 * Lays out the drill catalogue's screen and the closed and open looks of its filter drop-downs.
 * The constants form a chain from the filters down to the foot of the sheet, so a change to the
 * list's size or a drop-down's width moves what follows. drawCatalogue adds the list before the
 * filters, because later children lie over earlier ones. The named children are handles for code
 * that fills or switches them after drawing.
 */
#include "library/drawings/catalogue.h"

#include "art/ui.h"
#include "core/colours.h"
#include "library/catalogue/drop_downs.h"
#include "library/drawings/drill_row.h"
#include "library/drawings/symbols.h"
#include "stage/text_field.h"

#include <QTextBoundaryFinder>

namespace a320 {
namespace {

constexpr double filtersTop = 46;
constexpr double filterHeight = 36;
constexpr double systemFilterX = 270;
// With drop-downs 252 wide this is 270 + 252 + 12 = 534, and submitX is 798. The button takes what
// is left of the 900 wide list, 102, so wider drop-downs squeeze it.
constexpr double refineFilterX = systemFilterX + dropDownWidth + 12;
constexpr double submitX = refineFilterX + dropDownWidth + 12;

constexpr double bandHeight = 36;
constexpr double sheetTop = 104;
constexpr double listTop = sheetTop + bandHeight;
// 104 + 36 + 448 = 588. The key's band runs from here to 624, and the storage note sits at 644.
constexpr double listBottom = listTop + drillListSize.height();

constexpr Colour bandColour = 0xE6EBF1;
constexpr TextFormat bandText{Face::Prose, 12, 0x4A5A6C, Align::Left, Anchor::Middle};

void drawColumnHeads(Sprite& sheet) {
    constexpr double y = sheetTop + bandHeight / 2;
    const TextFormat format = bandText.faced(Face::ProseBold).sized(11).spaced(0.8);
    sheet.addText({drillColumn::name, y}, "DRILL", format);
    sheet.addText({drillColumn::system, y}, "SYSTEM", format);
    sheet.addText({drillColumn::phase, y}, "PHASE", format);
    sheet.addText({drillColumn::markerCentre, y}, "SAVED", format.centred());
}

void drawKey(Sprite& sheet) {
    constexpr double y = listBottom + bandHeight / 2;
    constexpr std::tuple<double, Colour, const char*> classes[] = {{16, Colours::RED, "Warning"},
                                                                   {110, Colours::AMBER, "Caution"},
                                                                   {200, Colours::GREEN, "Other"}};
    // One shape holds the dots and both symbols of the key, while each caption is a text of its
    // own beside it.
    Shape& marks = sheet.addShape();
    for (const auto& [x, colour, meaning] : classes) {
        marks.circle({x, y}, 5, filled(colour));
        sheet.addText({x + 12, y}, meaning, bandText);
    }
    constexpr QPointF stored(604, y);
    constexpr QPointF notStored(774, y);
    constexpr QPointF toLabel(15, 0);
    // The same two symbols that drawDrillRow puts in the SAVED column, so a change to either
    // picture keeps key and rows in step.
    drawDownloadedMark(marks, stored);
    sheet.addText(stored + toLabel, "Saved on this device", bandText);
    drawDownloadArrow(marks, notStored, downloadArrowColour);
    sheet.addText(notStored + toLabel, "Not downloaded", bandText);
}

void addList(Sprite& catalogue) {
    auto& sheet = catalogue.add();
    sheet.graphics().roundRect(
        {0, sheetTop, drillListSize.width(), drillListSize.height() + 2 * bandHeight},
        ui::cornerRadius + 2, filled(bandColour));
    drawColumnHeads(sheet);
    drawKey(sheet);

    // The mask is in the container's own coordinates and so starts at 0, not at listTop. Rows
    // outside the 900 by 448 window stay hidden under the bands of the sheet.
    auto& container = catalogue.addAt({0, listTop}, "containerMc");
    container.setMask(QRectF({}, drillListSize));
    catalogue
        .addField({drillListSize.width() / 2, (listTop + listBottom) / 2}, "emptyNote",
                  bandText.sized(16).centred(), "No drills to show")
        .setTakesPointer(false);
}

/// After the list, which the open drop-downs lie over.
void addFilters(Sprite& catalogue) {
    const TextFormat caption = ui::caption.sized(12).anchored(Anchor::Baseline);
    catalogue.addText({systemFilterX + 2, filtersTop - 8}, "Aircraft system", caption);
    catalogue.addText({refineFilterX + 2, filtersTop - 8}, "Refine", caption);
    catalogue.addAt<SelectSystem>({systemFilterX, filtersTop}, "selectSystem");
    catalogue.addAt<SelectRefine>({refineFilterX, filtersTop}, "refineSearch");
    addButton(catalogue, "submitBtn",
              {submitX, filtersTop, drillListSize.width() - submitX, filterHeight}, "Apply",
              ui::accent);
}

} // namespace

void drawCatalogue(Sprite& drillListMc) {
    drillListMc.addText({0, 18}, "Drills", ui::title.sized(30));
    drillListMc.addText({0, 62}, "Tap one to open it on the flight deck",
                        ui::body.sized(13).in(ui::mutedInk));
    // Below the sheet, where nothing covers it. It is empty while there is nothing to say.
    drillListMc.addField({0, listBottom + bandHeight + 20}, "storageFullNote",
                         ui::body.sized(14).in(ui::caution));
    addList(drillListMc);
    addFilters(drillListMc);
}

void drawFilterDropDown(Sprite& dropDown, const QString& heading) {
    const QRectF face(0, 0, dropDownWidth, filterHeight);
    auto& hit = dropDown.add("hitMc");
    hit.setButtonMode(true);
    ui::drawButtonFace(hit.graphics(), face);
    const QPointF chevron(face.right() - 20, face.center().y());
    hit.graphics().polyline(
        {chevron + QPointF(-5, -2.5), chevron + QPointF(0, 2.5), chevron + QPointF(5, -2.5)},
        stroked(ui::mutedInk, 1.8));

    // The field must exist before showHeading, which measures the text in this field's format.
    auto& field = dropDown.addField({12, face.center().y()}, "txt", ui::buttonLabel.left());
    field.setTakesPointer(false);
    showHeading(field, heading);
}

// Starts from the whole line and shortens it until it fits. At least one letter stays however
// narrow the room, since the loop ends when the boundary reaches 0, and an empty text is left
// empty.
void showHeading(TextField& heading, const QString& text) {
    // Clear of the chevron.
    constexpr double room = dropDownWidth - 48;
    const QString line = oneLine(text);
    heading.setText(line);
    // Whole letters (a letter and its accents, or a pair of surrogates) come off one by one.
    QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, line);
    letters.toEnd();
    // The cut text is trimmed so that no blank stands before the ellipsis: "Landing gear" cut
    // after "Landing " shows as "Landing…". Each pass measures the line with its ellipsis, so the
    // result fits with the ellipsis counted.
    while (heading.textWidth() > room && letters.toPreviousBoundary() > 0)
        heading.setText(line.left(letters.position()).trimmed() + QChar(0x2026));
}

void frameOpenList(Sprite& container, Shape& shadow, double height) {
    const QRectF area(0, 0, dropDownWidth, height);
    container.setMask(area);
    // Clearing first lets the frame be redrawn for a list of another height without the old shadow
    // showing through.
    ui::drawShadow(shadow.clear(), area, 2);
    shadow.roundRect(grown(area, 1), 2, filled(ui::border));
}

} // namespace a320
