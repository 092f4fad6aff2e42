/*
 * Checks that a slew arrow does both its jobs when a step waits for it: it completes the step and
 * still scrolls the flight plan.
 */
#include "mcdu_drill.h"

namespace a320 {
namespace {

const auto key = [](auto... parts) { return McduDrill::keyXml(parts...); };
const auto page = [](auto... parts) { return McduDrill::pageXml(parts...); };

QString rows(int count) {
    QString cells;
    for (int row = 1; row <= count; ++row)
        cells += McduDrill::textXml(QString("row%1.WAYPOINT").arg(row), QString::number(row));
    return cells;
}

TEST(McduExpectedArrows, AnArrowThatAStepExpectsCountsAndStillMovesTheList) {
    // The arrow is tried without a scratchpad text and with an empty one.
    for (const QString& arrow : {key("up_arrow"), key("up_arrow", "")}) {
        McduDrill drill({{key("lsk1R.ROW1", ""), page("FPLN")}, {arrow}}, page("FPLN", rows(7)));
        drill.press("lsk1R");
        EXPECT_EQ(drill.step(), 2) << arrow.toStdString();
        drill.press("up_arrow");
        EXPECT_EQ(drill.step(), 3) << arrow.toStdString();
        // Five of the seven rows show, so one move takes the view from 1 to 5 on to 2 to 6.
        EXPECT_EQ(drill.texts("fplnAListHolder"), "2 3 4 5 6") << arrow.toStdString();
    }
}

} // namespace
} // namespace a320
