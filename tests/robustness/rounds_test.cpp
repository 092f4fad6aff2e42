#include "seeded_runs.h"
#include "stage/sprite.h"
#include "support/drill_deck.h"
#include "support/mobile_device.h"
#include "support/trainee.h"

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's runtime has it; GCC ships no header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace a320 {
namespace {

/// What a round could leave behind.
struct Census {
    std::size_t objects = 0;
    std::size_t listeners = 0;
    std::size_t timers = 0;
    std::size_t heapBytes = 0;
};

std::ostream& operator<<(std::ostream& out, const Census& census) {
    return out << census.objects << " objects, " << census.listeners << " listeners, "
               << census.timers << " timers, " << census.heapBytes << " bytes";
}

std::size_t heapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

void countBelow(const DisplayObject& object, Census& census) {
    ++census.objects;
    census.listeners += object.listenerCount();
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object))
        for (const DisplayObject* child : sprite->children())
            countBelow(*child, census);
}

/// Through the stage, the panels that wait off it, and the clock.
Census census(Deck& deck) {
    deck.wait(0.1);
    Census census;
    const Stage& stage = deck.trainer().stage;
    countBelow(stage, census);
    for (const auto& [id, panel] : deck.trainer().panelManager.createdPanels())
        if (!panel->stage())
            countBelow(*panel, census);
    census.timers = Clock::instance().pendingCount();
    census.heapBytes = heapInUse();
    return census;
}

/// Runs the rounds, and compares what lives after the last with what lived after the first few,
/// when all that is made once has been made. Both counts follow a round of the same parity, since
/// a round may alternate between two drills that leave different things running.
void expectFlat(const std::function<Deck&()>& deck, const std::function<void(int)>& round) {
    constexpr int warmUp = 6;
    const int total = runs(warmUp + 14, 1'000);
    for (int done = 0; done < warmUp; ++done)
        round(done);
    const Census before = census(deck());
    for (int done = warmUp; done < total; ++done)
        round(done);
    const Census after = census(deck());
    SCOPED_TRACE(testing::Message() << "from " << before << "\nto   " << after);
    EXPECT_EQ(after.objects, before.objects);
    EXPECT_EQ(after.listeners, before.listeners);
    EXPECT_EQ(after.timers, before.timers);
    // Allocators keep some slack.
    EXPECT_LT(double(after.heapBytes) - double(before.heapBytes), 256.0 * (total - warmUp) + 1e6);
}

TEST(Rounds, RestartLeavesNothingBehind) {
    Deck deck;
    awaitDrill(deck);
    Trainee trainee(deck);
    expectFlat([&]() -> Deck& { return deck; },
               [&](int round) {
                   trainee.play();
                   trainee.doStepsUntil(1 + round % 3);
                   trainee.restart();
               });
}

TEST(Rounds, ClosingOnTheDesktopAndStartingAgainLeavesNothingBehind) {
    auto deck = std::make_unique<Deck>();
    awaitDrill(*deck);
    expectFlat([&]() -> Deck& { return *deck; },
               [&](int) {
                   Trainee(*deck).play();
                   deck->wait(1);
                   deck->click("desk/btnClose");
                   ASSERT_TRUE(deck->ended());
                   deck.reset();
                   deck = std::make_unique<Deck>();
                   awaitDrill(*deck);
               });
}

class MobileRounds : public MobileDevice {};

TEST_F(MobileRounds, ClosingADrillAndOpeningItAgainLeavesNothingBehind) {
    service.addFolder(Runtime::defaultDataDirectory() + "/XML");
    logIn();
    expectFlat([&]() -> Deck& { return *deck; },
               [&](int round) {
                   const auto& rows = deck->get<Sprite>("root/containerMc/content").children();
                   ASSERT_GE(rows.size(), 2U);
                   const auto& row = dynamic_cast<Sprite&>(*rows[round % 2]);
                   press(row);
                   awaitDrill(*deck);
                   Trainee(*deck).play();
                   deck->wait(1);
                   deck->click("desk/btnClose");
                   deck->wait(0.5);
                   // The stand-in's own record.
                   service.requests.clear();
               });
}

} // namespace
} // namespace a320
