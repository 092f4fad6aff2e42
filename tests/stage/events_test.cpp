/*
 * Checks how the stage keeps, orders and calls event listeners. The listeners append marks to a
 * string or a list, or count, as they run, so one comparison at the end shows who was called and
 * in what order.
 */
#include "support/bare_stage.h"

namespace a320 {
namespace {

constexpr EventType ping = "ping";

struct Recorder : QObject {
    void first() { heard += '1'; }
    void second(const Event&) { heard += '2'; }
    QString heard;
};

using Events = BareStage;

TEST_F(Events, AListenerRegisteredTwiceKeepsItsFirstPlaceAndEndsWithItsOwner) {
    auto recorder = std::make_unique<Recorder>();
    for (int round = 0; round < 2; ++round) {
        stage.on(ping, recorder.get(), &Recorder::first);
        // Both rounds evaluate the same lambda expression, which counts as one listener too. The
        // first dispatch therefore gives "1L2" and, once first() is off, the second gives "L2".
        stage.on(ping, recorder.get(), [&] { recorder->heard += 'L'; });
        stage.on(ping, recorder.get(), &Recorder::second);
    }
    stage.on(ping, recorder.get(), &Recorder::first);
    stage.dispatch(ping);
    stage.off(ping, recorder.get(), &Recorder::first);
    stage.dispatch(ping);
    EXPECT_EQ(recorder->heard, "1L2L2");

    // The lambda would now read an empty pointer, so it has to be gone as well.
    recorder.reset();
    stage.dispatch(ping);
    EXPECT_EQ(stage.listenerCount(), 0u);
}

TEST_F(Events, ADispatchWalksTheListenersThatWereThereWhenItBegan) {
    Recorder recorder;
    // The removed first() still runs, the added second() has to wait for a later dispatch, and the
    // exception is reported without stopping the walk.
    stage.on(ping, this, [&] {
        stage.off(ping, &recorder, &Recorder::first);
        stage.on(ping, &recorder, &Recorder::second);
        throw Error("expected by the test");
    });
    stage.on(ping, &recorder, &Recorder::first);
    testing::internal::CaptureStderr();
    stage.dispatch(ping);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "expected by the test\n");
    EXPECT_EQ(recorder.heard, "1");
}

TEST_F(Events, APressIsCapturedOnTheWayDownAndBubblesEvenIfItsTargetIsDestroyed) {
    auto& outer = stage.add<Sprite>();
    auto& inner = addBox(outer, "inner", {0, 0, 10, 10});
    QStringList route;
    stage.on(Pointer::Down, this, [&](const PointerEvent& event) {
        route << QString("stage %1").arg(event.stagePos.x());
    });
    outer.on(Pointer::Down, this, [&] { route << "outer"; });
    outer.on(
        Pointer::Down, this, [&] { route << "capture"; }, Sprite::Capture);
    inner.on(Pointer::Down, this, [&] {
        route << "inner";
        outer.destroyLater();
    });
    const QPointer alive(&inner);
    stage.pointer().press({5, 5});
    nextFrame();
    stage.pointer().release({5, 5});
    EXPECT_EQ(route.join(' '), "capture inner outer stage 5");
    EXPECT_FALSE(alive);
}

TEST_F(Events, AddingAChildAgainRaisesItAndAnnouncesItAgain) {
    auto& lower = stage.add<Sprite>("lower");
    stage.add<Sprite>("upper");
    int announced = 0;
    // Registered after the child was first added, so the count covers just the second addition,
    // made on its parent.
    lower.add<Sprite>().on(Staging::Added, this, [&] { ++announced; });
    stage.addChild(lower);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(stage.children().back(), &lower);
}

} // namespace
} // namespace a320
