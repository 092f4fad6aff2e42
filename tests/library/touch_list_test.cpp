/*
 * Tests the scrolling list on two levels. ListMotion is driven alone, tick by tick, so its offsets
 * can be compared as numbers; then a TouchList on a bare stage gets pointer presses, moves and
 * releases while the clock runs. An offset is 0 at the top and falls as the list scrolls down, and
 * selections are gathered from the list's event.
 */
#include "library/touch_list/touch_list.h"
#include "library/touch_list/touch_list_item_renderer.h"
#include "support/bare_stage.h"

#include <gmock/gmock.h>

namespace a320 {
namespace {

using testing::DoubleEq;
using testing::ElementsAre;
using testing::IsEmpty;

std::vector<double> offsetsOfTicks(ListMotion& motion, int ticks) {
    std::vector<double> offsets;
    for (; ticks > 0; --ticks) {
        motion.tick();
        offsets.push_back(motion.offset());
    }
    return offsets;
}

// The view is 400 high and the press is at 0, so each y is also the distance dragged so far. The
// last step between two ys decides the throw.
ListMotion dragged(double contentHeight, std::initializer_list<double> ys) {
    ListMotion motion;
    motion.setHeights(400, contentHeight);
    motion.press(0);
    for (const double y : ys)
        motion.drag(y);
    motion.release();
    return motion;
}

TEST(ListMotion, StretchesBeyondItsEndsAndSpringsBack) {
    // Beyond an end only the square root of the excess shows: 2500 gives 50. Each tick then keeps
    // 0.3 of it, 50, 15, 4.5, 1.35, and the next remainder, 0.405, is dropped to 0.
    ListMotion top = dragged(1000, {2500});
    EXPECT_EQ(top.offset(), 50);
    EXPECT_THAT(offsetsOfTicks(top, 4), ElementsAre(15, 4.5, DoubleEq(1.35), 0));

    // The lower end is 400 - 1000 = -600. A drag to -700 is 100 too far and shows as -610; here a
    // tick keeps 0.9 of the excess, 10, 9, 8.1.
    ListMotion bottom = dragged(1000, {-700});
    EXPECT_THAT(offsetsOfTicks(bottom, 2), ElementsAre(-609, DoubleEq(-608.1)));
    EXPECT_EQ(offsetsOfTicks(bottom, 30).back(), -600);

    // Content shorter than the view has no room to scroll, so a drag of -4 is all stretch, -2, and
    // shrinks by the factor 0.8.
    ListMotion tooShort = dragged(100, {-4});
    EXPECT_THAT(offsetsOfTicks(tooShort, 4),
                ElementsAre(-1.6, DoubleEq(-1.28), DoubleEq(-1.024), 0));
}

TEST(ListMotion, GlidesOnWithItsLastMove) {
    // The last step was -10. The first tick repeats it in full and each later one moves 0.9 as
    // far: 10, 9, 8.1.
    ListMotion motion = dragged(1000, {-90, -100});
    EXPECT_THAT(offsetsOfTicks(motion, 3), ElementsAre(-110, -119, DoubleEq(-127.1)));
    offsetsOfTicks(motion, 20);
    EXPECT_FALSE(motion.gliding());

    // A finger that trembles far from where the last drag ended throws nothing.
    const double atRest = motion.offset();
    motion.press(300);
    motion.drag(301);
    motion.release();
    EXPECT_DOUBLE_EQ(offsetsOfTicks(motion, 5).back(), atRest + 1);
}

class TouchListTest : public BareStage {
protected:
    TouchListTest() {
        fill(2000);
        list.on(ListItemEvent::ITEM_SELECTED, &stage,
                [this](const ListItemEvent& event) { selected.push_back(event.renderer.index()); });
    }

    void fill(int count) {
        for (int index = 0; index < count; ++index) {
            auto row = std::make_unique<TouchListItemRenderer>(
                ListedDrill{.index = index, .name = "A drill's name", .f_phase = "Cruise"});
            // Rows of 30 in a view of 448 make the sums below: row n has its middle at 30 * n + 15
            // + offset.
            row->setItemHeight(30);
            list.addListItem(std::move(row));
        }
    }

    /// A quick upward throw from the foot of the list, left to glide.
    void fling() {
        stage.pointer().press({60, 440});
        for (const double y : {300.0, 200.0})
            stage.pointer().move({60, y});
        stage.pointer().release({60, 200});
        wait(0.05);
    }

    // `place` counts the rows now on the stage, not those of the list; the two agree only while
    // the list stands at its top.
    TouchListItemRenderer& shownRow(int place) {
        return dynamic_cast<TouchListItemRenderer&>(
            *list.child<Sprite>("content").children().at(place));
    }

    // `seconds` is how long the finger rests before it lifts, and `slip` how far from the press it
    // lifts.
    void tap(QPointF at, double seconds = 0.05, QPointF slip = {}) {
        stage.pointer().press(at);
        wait(seconds);
        stage.pointer().release(at + slip);
    }

    TouchList& list = stage.add<TouchList>({}, 900, 448);
    std::vector<int> selected;
};

/// Every part of a row, blanks included: the dot, the name, the gap after it, the empty system
/// column, the phase, the saved mark, the busy indicator and the blank at the right end.
constexpr double partsOfARow[] = {16, 60, 400, 500, 700, 821, 840, 895};

TEST_F(TouchListTest, AStillTapAnywhereOnARowSelectsIt) {
    // The handler is called with no finger down. What it may select is cleared below, and the real
    // taps must still select once each.
    shownRow(1).pressHandler();
    for (const double x : partsOfARow) {
        selected.clear();
        tap({x, 45});
        EXPECT_THAT(selected, ElementsAre(1)) << x;
        wait(0.5);
    }
}

TEST_F(TouchListTest, NoPartOfARowIsSelectedByADragOrDuringAGlide) {
    for (const double x : partsOfARow) {
        tap({x, 45}, 0);
        // The tap above lifts at once and this one slips by a single pixel; either is enough to
        // select nothing.
        tap({x, 45}, 0.05, {1, 0});

        // A drag that comes back to end on the row it began on.
        stage.pointer().press({x, 45});
        wait(0.05);
        stage.pointer().move({x, 70});
        stage.pointer().move({x, 45});
        stage.pointer().release({x, 45});
        wait(1);

        // A tap on a gliding list stops it, and selects nothing.
        fling();
        tap({x, 45});
        const double stopped = list.offset();
        wait(0.2);
        EXPECT_EQ(list.offset(), stopped) << x;
        wait(1);
        // `selected` is not cleared within the loop, so a selection by an earlier gesture would
        // show here as well.
        EXPECT_THAT(selected, IsEmpty()) << x;
    }
}

TEST_F(TouchListTest, NewRowsShowFromTheTopWhereverTheOldOnesStood) {
    enum class Stood { Scrolled, Gliding, PulledBeyondTheEnd, UnderTheFinger };
    for (const Stood stood :
         {Stood::Scrolled, Stood::Gliding, Stood::PulledBeyondTheEnd, Stood::UnderTheFinger}) {
        // Five rows are 150 high and do not fill the view, while the larger counts can scroll.
        for (const int count : {5, 300, 2000}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(stood) << ", " << count);
            list.removeListItems();
            fill(2000);
            fling();
            if (stood != Stood::Gliding)
                wait(2);
            if (stood == Stood::PulledBeyondTheEnd) {
                stage.pointer().press({60, 400});
                // 2000 rows are 60000 high, so this pull passes the end from wherever the list
                // stood.
                stage.pointer().move({60, 400 - 60000});
                stage.pointer().release({60, 400 - 60000});
            }
            if (stood == Stood::UnderTheFinger) {
                stage.pointer().press({60, 400});
                stage.pointer().move({60, 350});
            }
            // Makes sure that the list did leave its top, without which the offset of 0 below
            // would prove nothing.
            ASSERT_LT(list.offset(), -100);

            list.removeListItems();
            list.filterList();
            fill(count);
            EXPECT_EQ(list.offset(), 0);
            if (stood == Stood::UnderTheFinger) {
                // The finger goes on dragging the new rows, from their top.
                stage.pointer().move({60, 330});
                // Fifteen rows, 450 high, are the fewest that exceed the view. From 350 to 330
                // they follow by 20; five rows only stretch, by the root of 20.
                EXPECT_EQ(list.offset(), count > 14 ? -20 : -std::sqrt(20.0));
                // It may throw them too: back down to the top, where they stay.
                stage.pointer().move({60, 350});
                stage.pointer().release({60, 350});
                wait(2);
            }
            wait(0.5);
            EXPECT_EQ(list.offset(), 0);
            selected.clear();
            tap({60, 15});
            EXPECT_THAT(selected, ElementsAre(0));
        }
    }
}

TEST_F(TouchListTest, TakesTapsAgainOnlyAtRestAndKeepsFewRowsOnTheStage) {
    stage.pointer().press({60, 440});
    for (const double y : {140.0, 110.0})
        stage.pointer().move({60, y});
    stage.pointer().release({60, 110});
    wait(0.1);
    // The list still glides after a tenth of a second, so this tap stops it and selects nothing.
    tap({60, 45});
    EXPECT_THAT(selected, IsEmpty());

    wait(1);
    // A list at rest asks for no further frames.
    EXPECT_EQ(Clock::instance().nextBusyFrame(), std::nullopt);
    ASSERT_LT(list.offset(), -330);
    // The division gives the topmost row in view, and 14 rows further lies one near the foot, its
    // middle between 405 and 435.
    const int row = static_cast<int>(-list.offset() / 30) + 14;
    tap({60, row * 30 + 15 + list.offset()});
    EXPECT_THAT(selected, ElementsAre(row));
    // A view of 448 can touch 16 rows of 30 at most, the first and last in part, though the list
    // holds 2000.
    EXPECT_LE(list.child<Sprite>("content").children().size(), 16U);
}

} // namespace
} // namespace a320
