/*
 * Checks which object lies under the pointer and which events its moves, presses and releases
 * send. targetAt() asks the hit test directly; the event tests listen through record(), act with
 * the pointer and compare what takeHeard() has gathered since its last call.
 */
#include "stage/hit_test.h"
#include "support/bare_stage.h"

namespace a320 {
namespace {

class PointerInput : public BareStage {
protected:
    QString targetAt(QPointF pos) {
        const DisplayObject* target = pointerTargetAt(stage, pos);
        return target ? target->name() : "nothing";
    }

    void record(std::initializer_list<EventType> types) {
        for (const EventType type : types)
            stage.on(type, this, [this](const Event& event) {
                // The listeners sit on the stage and hear what bubbles up to it, so the name has
                // to come from the event's target.
                heard << QString::fromUtf8(event.type.data()) + ':' +
                             event.targetAs<DisplayObject>()->name();
            });
    }

    QString takeHeard() { return std::exchange(heard, {}).join(' '); }

    static constexpr QRectF square{0, 0, 100, 100};
    static constexpr QPointF inside{50, 50};
    QStringList heard;
};

TEST_F(PointerInput, TheHitTestHonoursAlphaVisibilityAndBothFlags) {
    addBox(stage, "ground", square);
    auto& holder = stage.add<Sprite>("holder");
    auto& leaf = addBox(holder, "leaf", square);

    leaf.setAlpha(0);
    EXPECT_EQ(targetAt(inside), "leaf");
    holder.setTakesPointer(false);
    EXPECT_EQ(targetAt(inside), "leaf");
    holder.setChildrenTakePointer(false);
    EXPECT_EQ(targetAt(inside), "ground");
    // With its children closed to the pointer, holder itself is hit where leaf lies; once leaf is
    // hidden, holder has no area left.
    holder.setTakesPointer(true);
    EXPECT_EQ(targetAt(inside), "holder");
    leaf.hide();
    EXPECT_EQ(targetAt(inside), "ground");
}

TEST_F(PointerInput, TheHitTestFollowsShapesTransformsAndMasks) {
    auto& dial = stage.addAt({200, 200}, "dial");
    dial.graphics().circle({50, 0}, 10, filled(0xFFFFFF));
    dial.setRotation(90);
    dial.setScale(2);
    // The circle's centre (50, 0), turned and doubled, lies at (200, 300) with a radius of 20.
    // This point is 15 away; the next is about 25 away, though inside the circle's bounding
    // square.
    EXPECT_EQ(targetAt({200, 315}), "dial");
    EXPECT_EQ(targetAt({218, 318}), "nothing");
    // Given in the dial's own coordinates, it covers stage y from 200 to 300.
    dial.setMask(QRectF(0, -10, 50, 20));
    EXPECT_EQ(targetAt({200, 315}), "nothing");
    EXPECT_EQ(targetAt({200, 295}), "dial");
}

TEST_F(PointerInput, OverAndOutFollowTheSceneUnderARestingPointer) {
    addBox(stage, "button", square);
    auto& guard = addBox(stage, "guard", square);
    record({Pointer::Over, Pointer::Out});
    stage.pointer().move(inside);
    EXPECT_EQ(takeHeard(), "pointerOver:guard");

    guard.setTakesPointer(false);
    // The pointer rests, so it is the frame that looks again at what lies under it.
    nextFrame();
    EXPECT_EQ(takeHeard(), "pointerOut:guard pointerOver:button");

    stage.pointer().leave();
    EXPECT_EQ(takeHeard(), "pointerOut:button");
}

TEST_F(PointerInput, AClickNeedsThePressAndTheReleaseOnOneObject) {
    addBox(stage, "a", square);
    addBox(stage, "b", square.translated(100, 0));
    record({Pointer::Up, Pointer::Click, Pointer::ReleaseOutside});
    clickAt(inside);
    EXPECT_EQ(takeHeard(), "pointerUp:a click:a");
    stage.pointer().press(inside);
    stage.pointer().release({150, 50});
    EXPECT_EQ(takeHeard(), "pointerUp:b releaseOutside:a");
}

TEST_F(PointerInput, ADragKeepsItsGripAndItsLimits) {
    auto& knob = addBox(stage, "knob", square);
    stage.pointer().press(inside);
    // The grip is (50, 50) from the knob's origin, so the move to (120, 300) asks for (70, 250)
    // and the flat rectangle holds y at 0. Later 850 is cut to 200.
    knob.startDrag(QRectF(0, 0, 200, 0));
    stage.pointer().move({120, 300});
    EXPECT_EQ(knob.pos(), QPointF(70, 0));
    stage.pointer().move({900, 0});
    knob.stopDrag();
    stage.pointer().move(inside);
    EXPECT_EQ(knob.pos(), QPointF(200, 0));
}

} // namespace
} // namespace a320
