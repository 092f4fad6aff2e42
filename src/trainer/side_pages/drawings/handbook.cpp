/*
 * Draws the handbook page, which waits beyond the left edge of the stage, and the parts of its
 * content. drawHandbookPage makes the fixed frame with an empty window, while the other functions
 * draw into a sprite that the caller supplies. A table takes two steps: drawHandbookTable adds the
 * frame and the empty fields, and arrangeHandbookTable sizes the frame after the texts have been
 * written.
 */
#include "trainer/side_pages/drawings/pages.h"
#include "trainer/side_pages/drawings/sheet.h"
#include "trainer/side_pages/widgets/boxed_text.h"

namespace a320 {
namespace {

constexpr Colour yellow = 0xEBC53F;
constexpr Colour paper = 0xFCFAF2;
constexpr Colour print = 0x1D232A;
constexpr Colour rule = 0xB9AC80;
constexpr TextFormat text = {.face = Face::Prose, .size = 12.5, .colour = print, .pitch = 17.5};

constexpr QRectF paperArea(0, 30, 500, 686);
constexpr double headerHeight = 46;
constexpr QRectF tab(paperArea.right(), 262, 24, 176);
constexpr QRectF ear(tab.left(), tab.top(), tab.width(), 40);

constexpr double margin = 24;
constexpr double textWidth = 450;
constexpr QRectF titleBox(margin, paperArea.top() + 3, textWidth, headerHeight - 6);
constexpr QRectF subTitleBox(margin, paperArea.top() + headerHeight + 4, textWidth, 34);
constexpr QRectF window(margin, subTitleBox.bottom() + 12, textWidth + 20, 576);

constexpr double tableWidth = 250;
constexpr double cellPadding = 7;

} // namespace

void drawHandbookPage(Sprite& page, Sprite& main) {
    // The 500 wide paper lies just off the stage, and the tab, which starts at the paper's right
    // edge, shows from x 0.
    page.setX(-paperArea.width());
    sheet::addExtent(page, paperArea.adjusted(0, 0, tab.width() + 1, 0));
    sheet::draw(main.graphics(), paperArea, Qt::LeftEdge, paper, headerHeight, yellow);
    main.graphics()
        .path(sheet::rounded(ear, Qt::LeftEdge), filled(yellow))
        .rect({margin, subTitleBox.bottom() + 2, textWidth, 1}, filled(rule));
    main.add<BoxedText>("mainTitle", titleBox, ui::heading.sized(17).in(print));
    main.add<BoxedText>("subTitle", subTitleBox, ui::heading.sized(13.5).in(print));
    sheet::addWindow(main, window);

    auto& label = main.add("yellowTab");
    label.graphics().path(sheet::rounded(tab, Qt::LeftEdge), filled(yellow));
    label.addText(tab.center() + QPointF(0, 12), "Handbook (QRH)", sheet::tabLabel.in(print))
        .setRotation(-90);
    sheet::addArrow(page, "yellow_ArrowBtn", ear.center(), 0, print);
}

void drawHandbookParagraph(Sprite& paragraph, std::optional<double> tableX) {
    // A table at 200 leaves the text a width of 190, and without a table it gets the full 450.
    paragraph.addField({}, "txt", text).setBoxWidth(tableX ? *tableX - 10 : textWidth);
}

void drawHandbookTable(Sprite& table) {
    const TextFormat cell = text.sized(11.5).pitched(16);
    // The frame comes first so that it lies behind the texts.
    table.add<Clip>("tb");
    table.addField({cellPadding, 4}, "title", cell.faced(Face::ProseBold).centred())
        .setBoxWidth(tableWidth - 2 * cellPadding);
    // The columns start at 0 and 125, and their fields are 111 wide inside the padding.
    for (const auto& [name, left] :
         {std::pair{"column1", 0.0}, std::pair{"column2", tableWidth / 2}})
        table.addField({left + cellPadding, 0}, name, cell)
            .setBoxWidth(tableWidth / 2 - 2 * cellPadding);
}

void arrangeHandbookTable(Sprite& table) {
    const double headBottom = table.child("title").bounds().bottom() + 3;
    double bottom = 0;
    for (const char* name : {"column1", "column2"}) {
        auto& column = table.child<TextField>(name);
        column.setY(headBottom + 3);
        // The taller column sets the foot of the frame, so both cells end at the same height.
        bottom = std::max(bottom, column.y() + column.textHeight() + 3);
    }
    const QRectF frame(0, 0, tableWidth, bottom);
    // The whole frame is filled in the rule's colour and the lighter cells are laid over it. What
    // they leave free, 1 wide, forms the border, the line under the head and the line between the
    // columns, from 124.5 to 125.5.
    table.child<Clip>("tb")
        .graphics()
        .rect(frame, filled(rule))
        .rect({1, 1, tableWidth - 2, headBottom - 2}, filled(0xF6E9B4))
        .rect({1, headBottom, tableWidth / 2 - 1.5, bottom - headBottom - 1}, filled(0xFFFFFF))
        .rect({tableWidth / 2 + 0.5, headBottom, tableWidth / 2 - 1.5, bottom - headBottom - 1},
              filled(0xFFFFFF));
}

void drawHandbookBacking(Sprite& holder) {
    // Takes the holder's height at the time of the call, so the content has to be in place before.
    const QRectF area(0, 0, textWidth, holder.height());
    holder.graphics().rect(area, hitArea());
}

} // namespace a320
