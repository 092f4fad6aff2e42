/*
 * Plays the example drill twice with a restart between, and compares the cockpit after the restart
 * with its state before the first run. playToTheEnd walks the main drill step by step and, at
 * fixed points, answers the cabin's call that runs beside it. Its waits are part of the test: they
 * place each check before or after a delay of the drill.
 */
#include "platform/video.h"
#include "support/cockpit_state.h"
#include "support/drill_deck.h"
#include "support/printers.h"
#include "support/trainee.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace a320 {
namespace {

/// The drill that docs/writing-drills.md teaches by. Each of its files is played here, so that
/// what the document says of them stays true.
class ExampleDrill : public testing::TestWithParam<AircraftVariant> {
protected:
    static TrainerOptions options() {
        return {.runtime = {.mainXML = EXAMPLE_DRILL}, .variant = GetParam()};
    }

    void SetUp() override { awaitDrill(deck); }

    // The two text holders are read apart, so that a memo cannot pass for a warning line or the
    // other way round.
    QStringList ecam() { return deck.texts("display:EWD/ecamText/textHolder1"); }
    QStringList memo() { return deck.texts("display:EWD/ecamText/textHolder2"); }
    QString fuelPump() { return deck.get<Clip>("display:FUEL/LEFT_TANK_PUMP1").currentLabel(); }
    QString helpNote() { return deck.texts("desk/helpBox/noteText").join(' '); }
    double seatBelts() {
        return deck.get<INumericPosition>("panel:SERVICES/seat_belts").position();
    }

    /// Plays the main drill and the cabin's call beside it.
    void playToTheEnd() {
        // Also guards the restart: the run below leaves the switch at 1, so a second run passes
        // here only if the restart has put it back to 3.
        EXPECT_EQ(seatBelts(), 3) << "the default phase puts the signs off";
        trainee.doStepsUntil(2);
        EXPECT_EQ(ecam(), QStringList({"FUEL L TK PUMP 1 LO PR", " -L TK PUMP 1.........OFF"}));
        EXPECT_EQ(deck.trainer().sdScreenDisplayManager.currentSDScreen(), "FUEL");
        EXPECT_EQ(fuelPump(), "LO");

        trainee.doStepsUntil(3);
        deck.wait(3.5);
        // Still on step 3 after 3.5 seconds. It is an ASSERT because the checks that follow
        // describe this step alone.
        ASSERT_EQ(deck.step(), 3) << "the delay is forced";
        EXPECT_EQ(fuelPump(), "OFF");
        EXPECT_EQ(ecam(), QStringList{"FUEL L TK PUMP 1 LO PR"});
        EXPECT_THAT(helpNote().toStdString(), testing::HasSubstr("SEAT BELTS"))
            << "the cabin's call comes three seconds after it starts";

        trainee.doStepsUntil(4);
        EXPECT_EQ(helpNote(), "") << "the main drill's step has a help box without a note";

        // Answers the cabin's call, not the main drill, which is why the switch is operated
        // directly and not through doStepsUntil.
        trainee.operate("SERVICES", "seat_belts", "1");
        deck.wait(1.5);
        EXPECT_EQ(helpNote(), "The signs are on.");
        EXPECT_EQ(memo(), QStringList{"SEAT BELTS"});

        trainee.doStepsUntil(5);
        EXPECT_EQ(deck.get<Clip>("desk/helpBtn").currentFrame(), 2) << "the drill is complete";
        EXPECT_EQ(ecam(), QStringList{" "}) << "a blank line takes the place of the others";
        EXPECT_EQ(deck.trainer().sdScreenDisplayManager.currentSDScreen(), "CRUISE");
        deck.wait(2);
        // An ASSERT, since the next line dereferences the stream.
        ASSERT_TRUE(deck.trainer().drillVideo.stream());
        EXPECT_GT(deck.trainer().drillVideo.stream()->position(), 0) << "after its videoDelay";
    }

    Deck deck{options()};
    Trainee trainee{deck};
};

TEST_P(ExampleDrill, IsPlayedToItsEndAndAgainAfterRestart) {
    // These three texts are read before Play, as the drill's background has to show from the
    // start.
    EXPECT_THAT(deck.texts("desk/quickReferenceHandbook").join(' ').toStdString(),
                testing::HasSubstr("Fuel pump fault"));
    EXPECT_THAT(deck.texts("desk/environmentalInfo").join(' ').toStdString(),
                testing::HasSubstr("In cruise, example"));
    EXPECT_THAT(deck.texts("desk/decisionMaking").join(' ').toStdString(),
                testing::HasSubstr("Company informed"));

    const QStringList atFirst = cockpitState(deck);
    playToTheEnd();
    trainee.restart();
    EXPECT_EQ(differences(atFirst, cockpitState(deck)), QStringList());
    // The second run repeats every check, and so finds leftovers that the comparison of states
    // does not cover.
    playToTheEnd();
}

INSTANTIATE_TEST_SUITE_P(Variants, ExampleDrill, testing::ValuesIn(allVariants),
                         [](const auto& test) { return variantName(test.param).toStdString(); });

} // namespace
} // namespace a320
