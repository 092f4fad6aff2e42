/*
 * Draws the environment page, which rises from the bottom edge of the stage, and stacks its three
 * boxes. drawEnvironmentPage adds the boxes with empty fields and all at the same place. Once the
 * texts are written, arrangeEnvironmentBoxes places each text below its heading, draws a card
 * around both and puts the box below the one before.
 */
#include "trainer/side_pages/drawings/pages.h"
#include "trainer/side_pages/drawings/sheet.h"
#include "trainer/side_pages/widgets/boxed_text.h"

namespace a320 {
namespace {

constexpr Colour blue = 0x2F78BF;

// The page's origin is at y 589 when it is open, and the sheet then ends at the stage's bottom
// edge. It is narrow enough to leave the trainer buttons free.
constexpr double openY = 589;
constexpr double sheetHeight = 440;
// Runs from y -261 to 179, and 589 + 179 is 768, the bottom of the stage.
constexpr QRectF paperArea(30, 768 - openY - sheetHeight, 426, sheetHeight);
constexpr double headerHeight = 40;
constexpr double tabRoom = 31;
// Comes to 1038. BluePage takes the 9 off again for its closed position, 1029, where the sheet's
// top lies at 768 and only the tab shows.
constexpr double placedY = openY + sheetHeight + 9;
constexpr QRectF tab(44, paperArea.top() - 26, 150, 26);
constexpr QRectF ear(tab.left(), tab.top(), 40, tab.height());

constexpr double margin = 14;
constexpr double boxWidth = 388;
constexpr double padding = 10;
constexpr double boxGap = 8;
constexpr QRectF titleBox(paperArea.left() + margin + padding, paperArea.top() + 2,
                          boxWidth - 2 * padding, headerHeight - 4);
constexpr QRectF window(paperArea.left() + margin, paperArea.top() + headerHeight + margin,
                        boxWidth, sheetHeight - headerHeight - margin - 10);

} // namespace

void drawEnvironmentPage(Sprite& page, Sprite& main) {
    page.setY(placedY);
    sheet::addExtent(page, paperArea.adjusted(0, -tabRoom, 0, 0));
    sheet::draw(main.graphics(), paperArea, Qt::BottomEdge, ui::surface, headerHeight, blue);
    main.graphics().path(sheet::rounded(ear, Qt::BottomEdge), filled(blue));
    main.add<BoxedText>("title", titleBox, ui::heading);

    Sprite& container = sheet::addWindow(main, window);
    for (const char* name : {"box1", "box2", "box3"}) {
        auto& box = container.add(name);
        box.addField({padding, padding - 2}, "heading", ui::heading.sized(12.5).in(ui::highlight))
            .setBoxWidth(boxWidth - 2 * padding);
        box.addField({padding, 0}, "txt", ui::body.sized(12).pitched(16))
            .setBoxWidth(boxWidth - 2 * padding);
    }

    auto& label = main.add("blueTab");
    label.graphics().path(sheet::rounded(tab, Qt::BottomEdge), filled(blue));
    label.addText(tab.center() + QPointF(12, 0), "Environment", sheet::tabLabel);
    sheet::addArrow(page, "blue_ArrowBtn", ear.center(), -90, ui::ink);
}

void arrangeEnvironmentBoxes(Sprite& container) {
    double top = 0;
    for (DisplayObject* child : container.children()) {
        // Every child of the container must be a Sprite with a "heading" and a "txt"; the cast
        // throws for another type.
        auto& box = dynamic_cast<Sprite&>(*child);
        DisplayObject& text = box.child("txt");
        text.setY(box.child("heading").bounds().bottom() + 3);
        // Read after the text has moved, since the card's height follows from where the text now
        // ends.
        const QRectF card(0, 0, boxWidth, text.bounds().bottom() + padding - 2);
        box.graphics().roundRect(card, ui::cornerRadius, filled(ui::raised));
        box.setY(top);
        // A card 100 high puts the next box 108 further down.
        top += card.height() + boxGap;
    }
}

} // namespace a320
