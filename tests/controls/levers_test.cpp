/*
 * Drags levers by a vertical distance or sends them text commands, then checks where they settle
 * and which events they raise. A drag counts only if the lever is accessible and, for some levers,
 * confirmed by hovering first. The two thrust levers also act on each other, so their tests set
 * the access of both.
 */
#include "controls/bench.h"

namespace a320 {
namespace {

using Levers = Bench;
using Heard = std::vector<EventType>;

TEST_F(Levers, TheFlapLeverJumpsFromDetentToDetent) {
    auto& flaps = mount<FlapLever>();
    drag(flaps, -16);
    EXPECT_EQ(flaps.position(), "FLAP_0");
    drag(flaps, -15);
    EXPECT_EQ(flaps.position(), "FLAP_1");
    drag(flaps, 400);
    EXPECT_EQ(flaps.position(), "FLAP_FULL");
    // Letter case does not matter, and an unknown detent leaves the lever where it was.
    flaps.setUserCommand("flap_2");
    flaps.setUserCommand("flap_9");
    EXPECT_EQ(flaps.position(), "FLAP_2");

    flaps.setAccessible(false);
    drag(flaps, -39);
    EXPECT_EQ(flaps.position(), "FLAP_2");
    EXPECT_EQ(markers(), 1);
}

TEST_F(Levers, TheGearLeverSnapsAndThenReports) {
    auto& gear = mount<GearLever>();
    const double rodUp = gear.child("lever_rod").y();
    QStringList reported;
    // The handler reads the position during the event, so the lever must have snapped before it
    // reports.
    gear.on(GearLever::GEARLEVER_RELEASED, &stage, [&] { reported << gear.position(); });
    drag(gear, 50);
    drag(gear, 60);
    // A click without a drag adds no report.
    click(gear.handleGraphic());
    EXPECT_EQ(reported, (QStringList{"GEAR_UP", "GEAR_DOWN"}));
    EXPECT_NEAR(gear.child("lever_rod").y() - rodUp, (87 - 15.05) / 2, 1e-9);
}

TEST_F(Levers, AnEngineMasterMovesOnlyWhileItIsConfirmed) {
    auto& master = mount<EngineMasterSwitch>();
    listen(master, Lever::LEVER_RELEASE_COMPLETE);
    drag(master, 40);
    EXPECT_EQ(master.position(), "ON");
    EXPECT_EQ(markers(), 0);

    // The result alone does not confirm: the pointer has to come back and rest on the handle.
    // Leaving clears the confirmation again.
    master.setConfirmationResult("CONFIRMED");
    leave();
    point(master.handleGraphic());
    wait(1);
    click(master.handleGraphic());
    EXPECT_TRUE(master.confirmed());
    leave();
    EXPECT_FALSE(master.confirmed());
    EXPECT_EQ(heard, Heard{});

    // 19 falls short of the change and 20 reaches it, yet both drags end in a release event.
    drag(master, 19);
    EXPECT_EQ(master.position(), "ON");
    drag(master, 20);
    EXPECT_EQ(master.position(), "OFF");
    EXPECT_EQ(heard.size(), 2);
}

class ThrustLevers : public Bench {
protected:
    ThrustLever& left = mount<ThrustLever1>("tl1");
    ThrustLever& right = mount<ThrustLever2>("tl2", {90, 0});
};

TEST_F(ThrustLevers, SnapAboveAndReadAPercentageBelow) {
    left.setAccessible(false);
    right.setConfirmationResult("CONFIRMED");
    for (const auto& [y, position] :
         {std::pair{60, "46"}, {20, "CLB"}, {-70, "FLX/MCT"}, {200, "IDLE"}}) {
        drag(right, y);
        EXPECT_EQ(right.position(), position);
    }
    EXPECT_EQ(left.position(), "CLB");

    // The order matters: "much" must follow 50 to show that unreadable text keeps the old
    // position. Numbers outside the range read as empty text, but the lever still stays on the
    // stage.
    for (const auto& [command, position] :
         {std::pair{"toga", "TOGA"}, {"100", ""}, {"50", "50"}, {"much", "50"}, {"-1e300", ""}}) {
        left.setUserCommand(command);
        EXPECT_EQ(left.position(), position) << command;
        EXPECT_TRUE(Stage::area.contains(left.stageBounds())) << command;
    }
}

TEST_F(ThrustLevers, MoveAsOneWithoutConfirmationWhenBothAreExpected) {
    listen(left, Lever::LEVER_RELEASE_COMPLETE);
    listen(right, Lever::LEVER_RELEASE_COMPLETE);
    click(right.handleGraphic());
    EXPECT_EQ(left.handleGraphic().alpha(), 1);

    down();
    // Stage y grows downwards, so this moves up. The partner fades to 0.6 only while the pair is
    // being dragged.
    moveTo(pointer - QPointF(0, 95));
    EXPECT_EQ(left.handleGraphic().alpha(), 0.6);
    up();
    EXPECT_EQ(left.position(), "TOGA");
    EXPECT_EQ(right.position(), "TOGA");
    EXPECT_EQ(left.handleGraphic().alpha(), 1);
    // Both levers are listened to, but the shared move is reported once.
    EXPECT_EQ(heard.size(), 1);
}

} // namespace
} // namespace a320
