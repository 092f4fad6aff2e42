/*
 * Tests the order, repetition and lifetime of calls set on the clock, and the timers that run on
 * it. All tests share one clock instance and move its time on by hand with step or advance.
 */
#include "platform/log.h"
#include "platform/timer.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace a320 {
namespace {

Clock& clock() {
    return Clock::instance();
}

TEST(Clock, RunsCallsByDueTimeThenInTheOrderTheyWereSet) {
    const QObject owner;
    QString order;
    clock().after(0.010, owner, [&] { order += 'c'; });
    clock().after(0, owner, [&] { order += 'a'; });
    // A negative delay counts as zero: "b" still runs after "a", which was set first.
    clock().after(-5, owner, [&] { order += 'b'; });
    clock().after(0.010, owner, [&] { order += 'd'; });
    EXPECT_EQ(order, "");
    clock().step();
    EXPECT_EQ(order, "abcd");
}

TEST(Clock, ACallThatSetsItselfAgainWaitsForTheNextFrame) {
    const QObject owner;
    int calls = 0;
    std::function<void()> again = [&] {
        ++calls;
        clock().after(0, owner, again);
    };
    // This direct call makes the first count and each step adds one. The call left waiting at the
    // end is dropped along with its owner.
    again();
    clock().step();
    clock().step();
    EXPECT_EQ(calls, 3);
}

TEST(Clock, GoesOnAfterAnErrorAndSkipsCallsWhoseOwnerHasGone) {
    const QObject owner;
    QString order;
    // The temporary owner is destroyed at the end of this statement, before the clock steps.
    clock().after(0, QObject(), [&] { order += "orphan"; });
    clock().after(0, owner, [] { throw Error("expected by the test"); });
    clock().after(0, owner, [&] { order += "next"; });
    testing::internal::CaptureStderr();
    clock().step();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "expected by the test\n");
    EXPECT_EQ(order, "next");
}

TEST(Timer, RepeatsWithoutDriftEvenFasterThanTheFrames) {
    int fast = 0;
    int slow = 0;
    Timer everyTenMs(0.010, Timer::Repeating, [&] { ++fast; });
    Timer everySecond(1, Timer::Repeating, [&] { ++slow; });
    everyTenMs.start();
    everySecond.start();
    clock().advance(0.5);
    // Starting a running timer must not restart its period: ticks from 0.5 on would number 9 by
    // time 10, not 10.
    everySecond.start();
    clock().advance(9.5);
    EXPECT_EQ(fast, 1000);
    EXPECT_EQ(slow, 10);
}

TEST(Timer, MayBeDestroyedByItsCallbackAndThenLetsTheClockSleep) {
    const auto before = clock().pendingCount();
    std::unique_ptr<Timer> timer;
    // The callback destroys the timer that is running it, so the clock must not touch that timer
    // afterwards.
    timer = std::make_unique<Timer>(0.1, Timer::Repeating, [&] { timer.reset(); });
    timer->start();
    clock().advance(1);
    EXPECT_FALSE(timer);
    EXPECT_EQ(clock().pendingCount(), before);
}

} // namespace
} // namespace a320
