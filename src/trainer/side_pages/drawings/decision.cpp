/*
 * Draws the decision page, which waits beyond the right edge of the stage with only its tab in
 * view, and moves its handles when it opens or closes. drawDecisionPage lays out the sheet and the
 * tab first and then the blocks of the form, which share the columns of cell. The numbers of
 * toggles, times and tasks come from DecisionFile, whose parser refuses a file with more, so each
 * entry has a control. What is added later lies on top, which makes the order of the blocks
 * matter.
 */
#include "stage/scroll_bar.h"
#include "trainer/side_pages/decision_file.h"
#include "trainer/side_pages/drawings/pages.h"
#include "trainer/side_pages/drawings/sheet.h"
#include "trainer/side_pages/widgets/boxed_text.h"
#include "trainer/side_pages/widgets/drop_down.h"
#include "trainer/side_pages/widgets/slider.h"

namespace a320 {
namespace {

constexpr Colour gray = 0x5B6673;

// The page's origin is at x 410 when it is open. The sheet lies around that origin so that it
// then ends short of the screens: the STATUS page is what a decision is made on.
constexpr double openX = 410;
// Runs from x -308 to 272 about the origin, hence from 102 to 682 on the stage when the page is
// open.
constexpr QRectF paperArea(102 - openX, 30, 580, 690);
// Comes to 1332, which puts the sheet's left edge at 1024, just off the stage, and leaves the 116
// wide tab showing from 908.
constexpr double placedX = 1024 - paperArea.left();
constexpr double headerHeight = 40;
constexpr QRectF header(paperArea.left(), paperArea.top(), paperArea.width(), headerHeight);
constexpr QRectF tab(paperArea.left() - 116, 727, 116, 32);

constexpr double left = paperArea.left() + 20;
constexpr double formWidth = paperArea.width() - 40;
constexpr double gap = 10;

constexpr double togglesY = 100;
constexpr double timeY = 212;
constexpr double decideY = 306;
constexpr double tasksY = 416;
constexpr double notesY = 606;
constexpr double notesHeight = 96;

/// The place of one of some equal columns.
QRectF cell(int column, int columns, double y, double height) {
    // The gaps lie only between columns: two columns of the 540 wide form are 265 each, and the
    // second starts 275 after the first.
    const double width = (formWidth - (columns - 1) * gap) / columns;
    return {left + column * (width + gap), y, width, height};
}

/// Stands above the given point.
void addCaption(Sprite& main, QPointF above, const QString& text) {
    main.addText(above - QPointF(0, 17), text,
                 ui::caption.faced(Face::ProseBold).sized(10).spaced(0.8));
}

// Indices count from 0 but names from 1, so index 0 of "txt" is "txt1".
QString numbered(const char* name, int index) {
    return name + QString::number(index + 1);
}

void addToggles(Sprite& main) {
    constexpr double rowHeight = 28;
    addCaption(main, {left, togglesY}, "SPECIAL INSTRUCTIONS");
    for (int index = 0; index < DecisionFile::mostToggles; ++index) {
        // The first three toggles fill the left column as radio buttons and the others the right
        // one as ticks. Index 4 gives row 4 % 3 = 1, so it stands in the right column at y 128.
        const bool radio = index < decisionRadioToggles;
        const QRectF area =
            cell(radio ? 0 : 1, 2, togglesY + index % decisionRadioToggles * rowHeight, rowHeight);
        auto& toggle = main.addAt<Clip>(area.topLeft(), numbered("toggleBtn", index));
        (radio ? drawRadioToggle : drawTickToggle)(toggle, area.size());
        main.add<BoxedText>(numbered("toggleTxt", index), area.adjusted(26, 0, 0, 0), ui::body);
    }
}

void addTime(Sprite& main) {
    constexpr double stopPitch = 72;
    // Centres the row of stops in the form; n stops span only n - 1 pitches.
    const QPointF start(left + (formWidth - (sliderStops - 1) * stopPitch) / 2, timeY + 8);
    addCaption(main, {left, timeY}, "TIME AVAILABLE");
    main.addAt<Slider>(start, "slider", stopPitch);

    const auto below = [&](int stop) {
        return centred(start + QPointF(stop * stopPitch, 37), stopPitch - 4, 32);
    };
    const TextFormat label = ui::body.sized(11).centred();
    // Stop 0 reads "None" and the last one "Ample", so the file's times start at stop 1: "txt1"
    // stands below stop 1.
    for (int index = 0; index < DecisionFile::mostTimes; ++index)
        main.add<BoxedText>(numbered("txt", index), below(index + 1), label);
    main.add<BoxedText>({}, below(0), label.in(ui::mutedInk), "None");
    main.add<BoxedText>({}, below(sliderStops - 1), label.in(ui::mutedInk), "Ample");
}

void addTasks(Sprite& main) {
    constexpr double rowPitch = 33;
    constexpr std::pair<const char*, const char*> sides[] = {{"capBtn", "TASKS: CAPTAIN"},
                                                             {"offBtn", "TASKS: FIRST OFFICER"}};
    for (int column = 0; const auto& [name, caption] : sides) {
        // A button is 4 lower than the pitch, which leaves that gap between the rows.
        const QRectF first = cell(column++, 2, tasksY, rowPitch - 4);
        addCaption(main, first.topLeft(), caption);
        for (int row = 0; row < DecisionFile::mostTasks; ++row)
            drawTaskButton(main.addAt<ToggleBtn>(first.topLeft() + QPointF(0, row * rowPitch),
                                                 numbered(name, row)),
                           first.size());
    }
}

void addNotes(Sprite& main) {
    constexpr double barWidth = 9;
    addCaption(main, {left, notesY}, "NOTES");
    for (int index = 0; index < 2; ++index) {
        const QRectF well = cell(index, 2, notesY, notesHeight);
        main.graphics().roundRect(well, ui::cornerRadius - 1,
                                  filled(ui::backdrop).outlined(ui::border));
        // Leaves a strip of 13 at the right of the well: 9 for the scrollbar and 4 of margin
        // beyond it.
        const QRectF inside = well.adjusted(4, 3, -barWidth - 4, -3);
        // A field of several lines has no margin of its own.
        const QRectF text = inside.adjusted(4, 4, -4, -4);
        auto& field = main.addAt<InputField>(text.topLeft(), numbered("inputText", index),
                                             text.size(), ui::body, InputField::Paragraphs);
        auto& bar = main.addAt<ScrollBar>(inside.topRight(), numbered("scroll", index),
                                          QSizeF(barWidth, inside.height()), ui::mutedInk);
        bar.setScrollTarget(field);
        bar.hide();
    }
}

void addDecision(Sprite& main) {
    constexpr double height = 34;
    addCaption(main, {left, decideY}, "DECISION");
    // Starts at 1 because column 0 is kept for the drop-down at the end of this function.
    for (int column = 1; const char* name : {"continueBtn", "goBackBtn"}) {
        const QRectF face = cell(column++, 3, decideY, height);
        drawChoiceButton(main.addAt<SwitchButton>(face.topLeft(), name), face.size());
    }

    const QRectF line = cell(0, 1, decideY + height + 8, 38);
    auto& intention = main.add<Clip>("intentionMc");
    intention.graphics().roundRect(line, ui::cornerRadius - 1, filled(0x16314A));
    // The caption needs room only at the left, but equal insets keep the text centred on the whole
    // line.
    intention.add<BoxedText>("txt", line.adjusted(70, 1, -70, -1),
                             ui::heading.in(ui::highlight).centred());
    main.addText({line.left() + 12, line.center().y()}, "Intention",
                 ui::caption.anchored(Anchor::Middle));

    // Added after the intention line so that the opened list covers it. The last argument is the
    // space between the box and the foot of the sheet: 720 - 340 = 380.
    const QRectF face = cell(0, 3, decideY, height);
    main.addAt<DropDown>(face.topLeft(), "dropDown", face.size(),
                         paperArea.bottom() - face.bottom());
}

} // namespace

void drawDecisionPage(Sprite& page, Sprite& main) {
    page.setX(placedX);
    // A finger can drag the page by its width, which therefore has to be its whole travel.
    sheet::addExtent(page, {tab.left(), paperArea.top(), placedX - openX, paperArea.height()});
    sheet::draw(main.graphics(), paperArea, {}, ui::surface, headerHeight, gray);
    main.addText({left, header.center().y()}, "Decision making",
                 ui::heading.anchored(Anchor::Middle));
    // Still empty: arrangeDecisionHandles gives it its area. Being added before the form, it lies
    // beneath the controls.
    main.add("swipeMc");

    auto& label = main.add("grayTab");
    label.graphics().path(sheet::rounded(tab, Qt::RightEdge), filled(gray));
    label.addText(tab.center() + QPointF(12, 0), "Decision", sheet::tabLabel.sized(13));
    sheet::addArrow(page, "gray_ArrowBtn", {}, 0, ui::ink);
    // The arrow was added at the origin and the swipe area has no shape yet, so both are put in
    // their closed state here.
    arrangeDecisionHandles(page, main, false);

    addToggles(main);
    addTime(main);
    addTasks(main);
    addNotes(main);
    // Last, because its list slides out over the tasks and the notes.
    addDecision(main);
}

void arrangeDecisionHandles(Sprite& page, Sprite& main, bool open) {
    page.child("gray_ArrowBtn")
        .setPos(open ? QPointF(header.right() - 22, header.center().y())
                     : QPointF(tab.left() + 18, tab.center().y()));
    // Without clear() the area of the previous state would stay and go on taking the pointer.
    main.child<Sprite>("swipeMc").graphics().clear().rect(open ? header : tab, hitArea());
}

} // namespace a320
