/*
 * Screens fill list pages row by row, the arrows turn the lists, and the tests compare the rows in
 * view with the line key that is armed. An action such as "lskL.row6" names a row instead of a
 * fixed key, so the key to press depends on where that row currently stands. When the row is out
 * of view, no line key is armed for it. Cells hold their own row numbers, so the text of a list
 * reads directly as its order.
 */
#include "mcdu_drill.h"

namespace a320 {
namespace {

const auto key = [](auto... parts) { return McduDrill::keyXml(parts...); };
// This one can be a plain function pointer because textXml has no default arguments to lose,
// unlike the two beside it.
constexpr auto text = McduDrill::textXml;
const auto page = [](auto... parts) { return McduDrill::pageXml(parts...); };

/// Rows row1, row2 and so on, each with its number in that field.
QString rows(int count, const QString& field) {
    QString cells;
    for (int row = 1; row <= count; ++row)
        cells += text(QString("row%1.%2").arg(row).arg(field), QString::number(row));
    return cells;
}

TEST(McduLists, TheFlightPlanRotatesAndTheArmedKeyFollowsItsRow) {
    // Another list gets the last cell, and the element happens to be a key's name.
    McduDrill drill(
        {{key("lsk1R.ROW6", ""), page("FPLN_ARRIVAL", rows(1, "MAIN_TEXT")) + page("FPLN")}},
        page("FPLN", rows(7, "WAYPOINT")));
    // Seven rows wrap around a window of five. With the window starting at row 2, row 6 stands
    // fifth and arms lsk5R; starting at row 3, it stands fourth and arms lsk4R. Pressing lsk1R,
    // which is not beside row 6, changes nothing.
    const std::tuple<const char*, const char*, const char*> moves[] = {
        {"letterA", "1 2 3 4 5", ""},    {"down_arrow", "7 1 2 3 4", ""},
        {"up_arrow", "1 2 3 4 5", ""},   {"up_arrow", "2 3 4 5 6", "lsk5R"},
        {"lsk1R", "2 3 4 5 6", "lsk5R"}, {"up_arrow", "3 4 5 6 7", "lsk4R"},
    };
    for (const auto& [name, shown, armed] : moves) {
        drill.press(name);
        EXPECT_EQ(drill.texts("fplnAListHolder"), shown);
        EXPECT_EQ(drill.accessible("lsk"), armed);
    }
    // The window now starts at row 4, which puts row 6 third, beside lsk3R. The drawn text has to
    // line up with that key as well.
    drill.key("Up");
    drill.type("a");
    EXPECT_EQ(drill.scratchPad(), "");
    EXPECT_NEAR(drill.find("panel:FMGC/row6/WAYPOINT").stageBounds().center().y(),
                drill.find("panel:FMGC/lsk3R").stageBounds().center().y(), 0.1);
    drill.press("lsk3R");
    EXPECT_EQ(drill.step(), 2);
    // The step has been completed, so the arrow no longer turns the list and row 4 stays at the
    // top.
    drill.key("Up");
    EXPECT_EQ(drill.texts("fplnAListHolder"), "4 5 6 7 1");
}

TEST(McduLists, SideArrowsSwapTheColumnsUntilACellIsWritten) {
    // Both cells belong to row 1 but to different columns, so just one of them is in view at a
    // time.
    const QString cells = text("row1.SPEED", "250") + text("row1.EFOB", "6.2");
    McduDrill drill({{key("lskL.row1", ""), page("FPLN", cells)},
                     {{}, page("FPLN", text("row1.SPEED", "280") + text("row2.NONSENSE", "?"))}});
    EXPECT_EQ(drill.texts("fplnAListHolder"), "250");
    drill.key("PgDown");
    EXPECT_EQ(drill.texts("fplnAListHolder"), "6.2");
    EXPECT_TRUE(drill.texts("flightPlanPageA").contains("WIND"));
    EXPECT_FALSE(drill.texts("flightPlanPageA").contains("SPD/ALT"));
    // The next step writes a SPEED cell, which brings its column back although the trainee had
    // turned to the other.
    drill.press("lsk1L");
    EXPECT_EQ(drill.texts("fplnAListHolder"), "280");
    EXPECT_TRUE(drill.texts("flightPlanPageA").contains("SPD/ALT"));
    // An element whose field is unknown must not create a row, so looking for row 2 throws.
    EXPECT_THROW(drill.find("panel:FMGC/row2"), Error);
}

TEST(McduLists, DeparturesTurnByPagesAndStopAtTheEnds) {
    McduDrill drill({{key("lskL.row6", "A"), page("FPLN_DEPARTURE", rows(9, "MAIN_TEXT"))}});
    drill.press("letterA");
    // Nine rows make pages of four, four and one. The first row of a page stands beside lsk2L, so
    // row 6, second on its page, arms lsk3L. The first Down finds the list at its start and leaves
    // both arrows accessible, whereas coming back there in the last row leaves just up_arrow. The
    // B makes the text "AB" and disarms the key until Backspace restores "A".
    const std::tuple<const char*, const char*, const char*, const char*> moves[] = {
        {"Down", "1 2 3 4", "up_arrow down_arrow", ""},
        {"Up", "5 6 7 8", "up_arrow down_arrow", "lsk3L"},
        {"Up", "9", "down_arrow", ""},
        {"Up", "9", "down_arrow", ""},
        {"Down", "5 6 7 8", "up_arrow down_arrow", "lsk3L"},
        {"B", "5 6 7 8", "up_arrow down_arrow", ""},
        {"Backspace", "5 6 7 8", "up_arrow down_arrow", "lsk3L"},
        {"Down", "1 2 3 4", "up_arrow", ""},
    };
    for (const auto& [name, shown, arrows, armed] : moves) {
        drill.key(name);
        EXPECT_EQ(drill.texts("fplnDepartureListHolder"), shown);
        EXPECT_EQ(drill.accessible("arrow"), arrows);
        EXPECT_EQ(drill.accessible("lsk"), armed);
    }
}

TEST(McduLists, AListOfOnePageShowsAtOnceAndCannotBeTurnedAway) {
    // The second key, prog, keeps the step from ending on the row's key, so the list can still be
    // checked after lsk5L.
    McduDrill drill(
        {{key("lskL.row3", "") + key("prog", ""), page("FPLN_ARRIVAL", rows(3, "MAIN_TEXT"))}});
    EXPECT_EQ(drill.texts("fplnArrivalListHolder"), "1 2 3");
    drill.press("down_arrow");
    EXPECT_EQ(drill.texts("fplnArrivalListHolder"), "1 2 3");
    drill.press("up_arrow lsk5L");
    EXPECT_EQ(drill.texts("fplnArrivalListHolder"), "1 2 3");
    EXPECT_EQ(drill.step(), 1);
    drill.press("prog");
    EXPECT_EQ(drill.step(), 2);
}

TEST(McduLists, RestartWritesEachCellToItsRowAndRewinds) {
    // The last screen names no page, so the default phase does not select one.
    const QString noPage = R"(<screen name="FMGC"/>)";
    McduDrill drill({{key("lskL.row7", ""), page("FPLN") + noPage}},
                    page("FPLN", rows(7, "WAYPOINT")));
    // The second run starts from a list that was turned by two rows. If restart wrote cells by
    // position instead of by row, the order would come out shifted.
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(drill.texts("fplnAListHolder"), "1 2 3 4 5");
        drill.press("up_arrow up_arrow");
        EXPECT_EQ(drill.texts("fplnAListHolder"), "3 4 5 6 7");
        drill.restart();
    }
}

TEST(McduLists, AKeyWhoseStepRanOutCannotLockTheNextStep) {
    McduDrill drill({{key("lskL.row1", ""), page("FPLN", rows(1, "WAYPOINT")), R"(delay="1")"},
                     {key("lsk2R", "A")}});
    // This outlasts the first step's delay of 1, so the row's key belongs to a step that is over
    // when lsk1L is pressed. It must not stop the text and key of the second step.
    drill.wait(1.1);
    drill.press("lsk1L letterA lsk2R");
    EXPECT_EQ(drill.step(), 3);
}

} // namespace
} // namespace a320
