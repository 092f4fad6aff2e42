#include "support/cockpit_state.h"
#include "support/drill_deck.h"
#include "support/printers.h"
#include "support/trainee.h"

#include <gtest/gtest.h>

namespace a320 {
namespace {

/// The drills in data/XML that a Trainee can play. The MCDU's has a test of its own.
const std::string drills[] = {
    "tz_training02", "hydraulic_failure", "electrical_failure", "emergency_descent", "takeoff",
};

class BundledDrill : public testing::TestWithParam<std::tuple<std::string, AircraftVariant>> {
protected:
    static TrainerOptions options() {
        const auto& [drill, variant] = GetParam();
        return {.runtime = {.mainXML = "XML/" + QString::fromStdString(drill) + ".xml"},
                .variant = variant};
    }

    void SetUp() override {
        awaitDrill(deck);
        withoutVideo();
        ASSERT_TRUE(trainee.currentStep());
    }

    /// A video is decoded in real time, which would make a take-off last a minute here. The
    /// take-off's own test plays it.
    void withoutVideo() { deck.trainer().drillVideo.videoUnload(); }

    void restart() {
        trainee.restart();
        withoutVideo();
    }

    int lastStep() {
        return int(deck.trainer().drillRunners.mainDrill.xmlMainDrill()->drillSteps.size()) - 1;
    }

    /// Gives the ECAM's lines and its page at each step.
    QStringList playToTheEnd() {
        QStringList seen;
        for (int step = 0; step <= lastStep(); ++step) {
            trainee.doStepsUntil(step);
            EXPECT_EQ(deck.step(), step) << "a step was skipped";
            EXPECT_FALSE(trainee.currentStep()->help().getHelpText().isEmpty()) << step;
            const bool showsComplete = deck.get<Clip>("desk/helpBtn").currentFrame() == 2;
            EXPECT_EQ(showsComplete, step == lastStep()) << step;
            seen << deck.trainer().sdScreenDisplayManager.currentSDScreen() + ": " +
                        deck.texts("display:EWD/ecamText").join('/');
        }
        return seen;
    }

    Deck deck{options()};
    Trainee trainee{deck};
};

TEST_P(BundledDrill, IsPlayedToItsEndAndAgainAfterRestart) {
    const QStringList atFirst = cockpitState(deck);
    const QStringList firstRun = playToTheEnd();
    restart();
    EXPECT_EQ(differences(atFirst, cockpitState(deck)), QStringList());
    EXPECT_EQ(differences(firstRun, playToTheEnd()), QStringList());
}

TEST_P(BundledDrill, CanBeRestartedWhileEverythingMoves) {
    const QStringList atFirst = cockpitState(deck);
    for (const int step : {1, lastStep() / 3, 2 * lastStep() / 3}) {
        trainee.doStepsUntil(step);
        restart();
        deck.wait(15);
        EXPECT_EQ(deck.sounds(), QStringList()) << step;
        EXPECT_EQ(differences(atFirst, cockpitState(deck)), QStringList()) << step;
    }
}

/// On this flight deck a caution is an alert, so the note that a drill is only a sample is a note.
TEST(BundledDrills, SayThatTheyAreSamplesInANote) {
    std::vector<std::string> all(std::begin(drills), std::end(drills));
    all.push_back("mcdu_preflight");
    for (const std::string& drill : all) {
        Deck deck({.runtime = {.mainXML = "XML/" + QString::fromStdString(drill) + ".xml"}});
        awaitDrill(deck);
        bool found = false;
        for (const char* box : {"desk/infoBox1", "desk/infoBox2"}) {
            if (!deck.texts(box).join(' ').contains("not a flight document"))
                continue;
            found = true;
            EXPECT_EQ(deck.get<Clip>(box).currentLabel(), QString("INFO")) << drill;
        }
        EXPECT_TRUE(found) << drill;
    }
}

INSTANTIATE_TEST_SUITE_P(
    All, BundledDrill, testing::Combine(testing::ValuesIn(drills), testing::ValuesIn(allVariants)),
    [](const auto& test) {
        return std::get<0>(test.param) + '_' + variantName(std::get<1>(test.param)).toStdString();
    });

} // namespace
} // namespace a320
