/*
 * Plays three failure drills and compares the displays with what the failure should show. Each
 * fixture names its drill file, and the shared base loads it and waits until it is ready. Trainee
 * then carries out steps up to a given number, after which a test lets time pass or works a
 * control itself and reads the ECAM, the system page or the PFDs. Times count from the step just
 * reached, so the waits depend on their order.
 */
#include "end_to_end/pfd_speeds.h"
#include "support/cockpit_state.h"
#include "support/drill_deck.h"
#include "support/printers.h"
#include "support/trainee.h"

#include <gtest/gtest.h>

namespace a320 {
namespace {

class SystemFailure : public testing::Test {
protected:
    explicit SystemFailure(const QString& file) : deck({.runtime = {.mainXML = file}}) {
        awaitDrill(deck);
    }

    bool ecamShows(const char* line) { return deck.texts("display:EWD/ecamText").contains(line); }
    QString page() { return deck.trainer().sdScreenDisplayManager.currentSDScreen(); }

    // Must stay before the trainee, which is built on a reference to it.
    Deck deck;
    Trainee trainee{deck};
};

struct HydraulicFailure : SystemFailure {
    HydraulicFailure() : SystemFailure("XML/hydraulic_failure.xml") {}
};

struct ElectricalFailure : SystemFailure {
    ElectricalFailure() : SystemFailure("XML/electrical_failure.xml") {}
};

struct EmergencyDescent : SystemFailure {
    EmergencyDescent() : SystemFailure("XML/emergency_descent.xml") {}

    double altitude(const char* pfd) {
        return deck.get<ICurrentPosition>(QString("display:%1/altimeter_tape").arg(pfd))
            .getCurrentPosition();
    }
};

TEST_F(HydraulicFailure, ShowsTheLeakToATraineeWhoDoesNotLook) {
    const DisplayObject& index = deck.find("display:HYD/g_hyd_quantity");
    trainee.play();
    deck.wait(30.1);
    EXPECT_EQ(page(), "HYD");
    for (int gulp = 0; gulp < 3; ++gulp) {
        const double before = index.y();
        deck.wait(3.2);
        // A larger y is lower on the display, so the quantity falls in each of the three
        // intervals.
        EXPECT_GT(index.y(), before) << gulp;
    }
}

TEST_F(HydraulicFailure, RecallsItsAlertsAgainAndAgain) {
    trainee.doStepsUntil(17);
    for (int recall = 0; recall < 2; ++recall) {
        // In the second round this also checks that CLR took the alert away.
        EXPECT_FALSE(ecamShows("HYD G SYS LO PR"));
        trainee.operate("ECAM_SWITCHING", "rcl");
        EXPECT_TRUE(ecamShows("HYD G SYS LO PR"));
        trainee.operate("ECAM_SWITCHING", "clr");
    }
}

TEST_F(ElectricalFailure, AnnouncesTheApuOnceItHasStartedAndNotAfterRestart) {
    const QStringList cruise = cockpitState(deck);
    trainee.doStepsUntil(9);
    deck.wait(5);
    trainee.restart();
    // The start takes between 17 and 19 seconds, as the waits below show. One that outlived the
    // restart, 5 seconds in, would be announced 12 to 14 seconds later, well within these 20.
    deck.wait(20);
    EXPECT_EQ(differences(cruise, cockpitState(deck)), QStringList());

    trainee.doStepsUntil(9);
    deck.wait(17);
    EXPECT_FALSE(ecamShows("APU AVAIL"));
    deck.wait(2);
    EXPECT_TRUE(ecamShows("APU AVAIL"));
    EXPECT_TRUE(deck.texts("display:APU/N1_gauge").contains("100"));
}

TEST_F(ElectricalFailure, ReachesThePagesByAllAloneOnceTheirKeysAreDead) {
    trainee.doStepsUntil(16);
    trainee.operate("ECAM_SWITCHING", "fuel");
    // The dead key leaves the page as it was.
    EXPECT_EQ(page(), "ELEC");
    deck.move("panel:ECAM_SWITCHING/all");
    deck.down();
    // The key is held all this time, as the pages advance only while it is down. The step is
    // checked after the release.
    deck.wait(6.5);
    EXPECT_EQ(page(), "FUEL");
    deck.up();
    EXPECT_EQ(deck.step(), 17);
}

TEST_F(EmergencyDescent, FreesTheSpeedBrakesOnlyNearTheLevelThatBothPilotsSee) {
    trainee.doStepsUntil(8);
    const auto& lever = deck.get<PanelControl>("panel:SPEED_BRAKES/speedbrake");
    EXPECT_GT(altitude("CAPT_PFD"), 11000);
    // Tried too early on purpose: the lever must refuse, and the step must not count as done.
    trainee.operate("SPEED_BRAKES", "speedbrake", "RET");
    EXPECT_EQ(deck.step(), 8) << "the lever moved before FL110";
    // Looks every half second, so the altitude checked after the loop is at most that much later
    // than the release of the lever.
    while (!lever.accessible()) {
        EXPECT_EQ(altitude("CAPT_PFD"), altitude("FO_PFD"));
        deck.wait(0.5);
    }
    EXPECT_LE(altitude("CAPT_PFD"), 11000);
    trainee.operate("SPEED_BRAKES", "speedbrake", "RET");
    EXPECT_EQ(deck.step(), 9);
    trainee.doStepsUntil(12);
    EXPECT_EQ(altitude("CAPT_PFD"), 10000);
    EXPECT_EQ(altitude("FO_PFD"), 10000);
    EXPECT_TRUE(deck.texts("display:PRESS/CABIN_ALT").contains("10000"));
    EXPECT_TRUE(deck.texts("display:CRUISE/CABIN_ALT").contains("10000"));
    EXPECT_EQ(page(), "CRUISE");
}

/// The captain pulls for an open descent at 330 kt: the autopilot holds it by pitch all the way
/// down, and by thrust once level, while the overspeed band comes down to VMO as the altitude
/// says. The FCU and both PFDs agree on the target.
TEST_F(EmergencyDescent, HoldsTheSelectedSpeedBelowTheOverspeedBand) {
    trainee.doStepsUntil(5);
    // A hundred samples half a second apart cover 50 seconds, in which the aircraft must have
    // levelled off at 10000 ft.
    for (int sample = 0; sample < 100; ++sample) {
        for (const char* pfd : {"CAPT_PFD", "FO_PFD"}) {
            const PfdSpeeds shown = pfdSpeeds(deck, pfd);
            EXPECT_NEAR(shown.overspeed, overspeedAt(altitude(pfd)), 8) << pfd << ' ' << sample;
            // At 10000 ft, M 0.82 would be about 460 kt, so overspeedAt() gives its cap of 350.
            // With the band exactly there, the speed must be under 345, which the selected 330
            // meets.
            EXPECT_LT(shown.speed, shown.overspeed - 5) << pfd << ' ' << sample;
        }
        deck.wait(0.5);
    }
    EXPECT_EQ(altitude("CAPT_PFD"), 10000);
    for (const char* pfd : {"CAPT_PFD", "FO_PFD"}) {
        const PfdSpeeds shown = pfdSpeeds(deck, pfd);
        EXPECT_NEAR(shown.target, 330, 0.5) << pfd;
        EXPECT_NEAR(shown.speed, shown.target, 1) << pfd;
        EXPECT_EQ(shown.targetMode, "SELECTED") << pfd;
    }
    EXPECT_EQ(deck.texts("panel:FCU/spd"), QStringList{"330"});
    // The dot stays dark to match the SELECTED target on both PFDs.
    EXPECT_FALSE(deck.find("panel:FCU/spd_dot").shown());
}

} // namespace
} // namespace a320
