/*
 * Checks tweens by advancing the shared clock by set times and reading the property or value they
 * drive. The tweens act on, or belong to, one new sprite.
 */
#include "stage/tweens.h"
#include "support/bare_stage.h"

namespace a320 {
namespace {

class Tweening : public BareStage {
protected:
    Sprite& box = stage.add<Sprite>();
};

TEST_F(Tweening, EasesAndLandsExactlyThenLetsTheClockSleep) {
    const auto idle = Clock::instance().pendingCount();
    int completed = 0;
    Tweens::to(box, Tweens::X, 100.1,
               {.time = 1, .ease = Ease::OutQuad, .onComplete = [&] { ++completed; }});
    wait(0.5);
    // Halfway, OutQuad has covered 1 - 0.5 * 0.5 = 0.75 of the way, and 0.75 * 100.1 = 75.075.
    EXPECT_NEAR(box.x(), 75.075, 1e-6);
    wait(1);
    EXPECT_EQ(box.x(), 100.1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Clock::instance().pendingCount(), idle);
}

TEST_F(Tweening, ATweenTakesOverItsPropertyOnlyWhenItsDelayEnds) {
    const Tween first = Tweens::to(box, Tweens::X, 400, {.time = 4});
    Tweens::to(box, Tweens::Y, 400, {.time = 4});
    // Until 1 s the first tween still moves x by 100 a second; then this one takes x from 100 to 0
    // by 2 s, while y goes on to 300 at 3 s.
    Tweens::to(box, Tweens::X, 0, {.time = 1, .delay = 1});
    wait(0.5);
    EXPECT_EQ(box.x(), 50);
    wait(2.5);
    EXPECT_FALSE(first.running());
    EXPECT_EQ(box.pos(), QPointF(0, 300));
}

TEST_F(Tweening, NoTimeMeansAtOnceAndStoppingIsForGood) {
    double value = 0;
    const auto apply = [&](double now) { value = now; };
    Tweens::between(box, 0, 5, apply, {});
    EXPECT_EQ(value, 5);

    // Neither this tween nor the delayed one may reach apply: even a start value of 0 would
    // overwrite the 5.
    Tweens::between(box, 0, 7, apply, {.time = 1}).stop();
    Tweens::between(box, 0, 9, apply, {.time = 1, .delay = 0.5});
    Tweens::killTweensOf(box);
    wait(2);
    EXPECT_EQ(value, 5);
}

TEST_F(Tweening, EndsWithItsTarget) {
    const Tween tween = Tweens::to(box, Tweens::Alpha, 0, {.time = 1});
    box.destroyLater();
    // box may be gone after this, so just the tween's handle is asked.
    wait(0.1);
    EXPECT_FALSE(tween.running());
}

} // namespace
} // namespace a320
