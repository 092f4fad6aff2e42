/*
 * Draws the two text screens that share a layout of left column, divider and right column: the
 * warning area of the EWD and the status page. Both place one EcamText, clipped to a fixed number
 * of lines, and a green arrow that starts hidden. The status page hands its text area back to the
 * caller, while the warning area's can be reached by its name.
 */
#include "displays/drawings/ecam_columns.h"

#include "art/synoptic.h"
#include "displays/gauges/ecam_text.h"

namespace a320 {
namespace {

using namespace synoptic;

constexpr double leftColumn = 7;
constexpr Column divider{204};
constexpr double rightColumn = 213;
constexpr double margin = 4;
const Paint rule = glass::line(glass::grey, 1.8);

/// Lines beyond the last are cut off whole; the green arrow is there to tell of them.
EcamText& addColumns(Page& page, const QString& name, double top, int lines) {
    // The last argument is the right column's offset from the left one, 206, because the text
    // counts from its own origin.
    auto& text = page.root().addAt<EcamText>({leftColumn, top}, name, rightColumn - leftColumn);
    // The mask is in the text's coordinates: it starts at -7 to reach the screen's left edge, and
    // ends half a unit below the last line so that the next one stays out.
    text.setMask(
        QRectF(-leftColumn, -2, glass::screen.width(), lines * EcamText::textPadding + 2.5));
    text.setRows(lines);
    return text;
}

void addOverflowArrow(Page& page, QPointF tip) {
    page.figure(
            "green_arrow", tip, {green, off},
            [](Sprite& arrow) {
                arrow.graphics().polygon(
                    {{0, 0}, {-4.5, -7}, {-1.3, -7}, {-1.3, -15}, {1.3, -15}, {1.3, -7}, {4.5, -7}},
                    filled(Colours::GREEN));
            })
        .hide();
}

} // namespace

void drawWarningArea(Sprite& ewd) {
    constexpr double top = 217;
    constexpr double reminderY = 311.5;
    constexpr double gap = 10;
    Page page(ewd);
    page.fixed()
        .line({margin, top}, {divider.x - gap, top}, rule)
        .line({divider.x + gap, top}, {glass::screen.right() - margin, top}, rule)
        .line(divider.at(top + 7), divider.at(reminderY - 12), rule);
    addColumns(page, "ecamText", top + 6, warningAreaLines);

    page.figure("sts", divider.at(reminderY), {white, off},
                [](Sprite& reminder) {
                    reminder.graphics().rect(centred({}, 26, 12.5), glass::line(Colours::WHITE, 1));
                    reminder.addText({}, "STS", glass::label);
                })
        .hide();
    // The tip is at 304, just above the STS box, whose top edge is at 305.25.
    addOverflowArrow(page, divider.at(reminderY - 7.5));
}

EcamText& drawStatusPage(Sprite& display) {
    constexpr double top = 32;
    constexpr double bottom = 264;
    Page page(display);
    page.ground();
    page.value("dynText", centre.at(13), "STATUS", glass::title);
    // The rule ends where the arrow begins: the arrow is 15 tall and its tip is at the bottom.
    page.fixed().line(divider.at(top), divider.at(bottom - 15), rule);
    addOverflowArrow(page, divider.at(bottom));
    return addColumns(page, "statusText", top, statusPageLines);
}

} // namespace a320
