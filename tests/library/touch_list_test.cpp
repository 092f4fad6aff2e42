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
    ListMotion top = dragged(1000, {2500});
    EXPECT_EQ(top.offset(), 50);
    EXPECT_THAT(offsetsOfTicks(top, 4), ElementsAre(15, 4.5, DoubleEq(1.35), 0));

    ListMotion bottom = dragged(1000, {-700});
    EXPECT_THAT(offsetsOfTicks(bottom, 2), ElementsAre(-609, DoubleEq(-608.1)));
    EXPECT_EQ(offsetsOfTicks(bottom, 30).back(), -600);

    ListMotion tooShort = dragged(100, {-4});
    EXPECT_THAT(offsetsOfTicks(tooShort, 4),
                ElementsAre(-1.6, DoubleEq(-1.28), DoubleEq(-1.024), 0));
}

TEST(ListMotion, GlidesOnWithItsLastMove) {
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
        for (int index = 0; index < 2000; ++index) {
            auto row = std::make_unique<TouchListItemRenderer>(
                ListedDrill{.index = index, .name = "A drill's name"});
            row->setItemHeight(30);
            list.addListItem(std::move(row));
        }
        list.on(ListItemEvent::ITEM_SELECTED, &stage,
                [this](const ListItemEvent& event) { selected.push_back(event.renderer.index()); });
    }

    void tap(QPointF at, double seconds = 0.05, QPointF slip = {}) {
        stage.pointer().press(at);
        wait(seconds);
        stage.pointer().release(at + slip);
    }

    TouchList& list = stage.add<TouchList>({}, 900, 448);
    std::vector<int> selected;
};

TEST_F(TouchListTest, OnlyAStillTapOnWhatARowDrawsSelectsIt) {
    tap({60, 45}, 0);
    tap({400, 45});
    EXPECT_THAT(selected, IsEmpty());
    tap({60, 45});
    EXPECT_THAT(selected, ElementsAre(1));
    tap({60, 45}, 0.05, {1, 0});
    EXPECT_THAT(selected, ElementsAre(1));
}

TEST_F(TouchListTest, TakesTapsAgainOnlyAtRestAndKeepsFewRowsOnTheStage) {
    stage.pointer().press({60, 440});
    for (const double y : {140.0, 110.0})
        stage.pointer().move({60, y});
    stage.pointer().release({60, 110});
    wait(0.1);
    tap({60, 45});
    EXPECT_THAT(selected, IsEmpty());

    wait(1);
    EXPECT_EQ(Clock::instance().nextBusyFrame(), std::nullopt);
    ASSERT_LT(list.offset(), -330);
    const int row = static_cast<int>(-list.offset() / 30) + 14;
    tap({60, row * 30 + 15 + list.offset()});
    EXPECT_THAT(selected, ElementsAre(row));
    EXPECT_LE(list.child<Sprite>("content").children().size(), 16U);
}

} // namespace
} // namespace a320
