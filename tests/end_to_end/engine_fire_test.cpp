/*
 * Flies the engine fire drill with the pointer alone and checks the ECAM, the system page, the
 * sounds and the speeds on the way. The fixture splits the drill into three phases that depend on
 * each other's end state: fight the fire, secure the engine, clear the ECAM. Between the right
 * actions, wrong ones are tried that must not advance the step. One test plays all phases, recalls
 * the messages and restarts; the other stops after the first phase and watches the descent.
 */
#include "end_to_end/pfd_speeds.h"
#include "support/cockpit_state.h"
#include "support/drill_deck.h"
#include "support/printers.h"
#include "support/trainee.h"

#include <gmock/gmock.h>

namespace a320 {
namespace {

using testing::HasSubstr;
using testing::Not;

class EngineFire : public testing::TestWithParam<AircraftVariant> {
protected:
    void SetUp() override { awaitDrill(deck); }

    std::string ecam() { return deck.texts("display:EWD/ecamText").join('\n').toStdString(); }
    QString page() { return deck.trainer().sdScreenDisplayManager.currentSDScreen(); }

    /// Does the step's action, which has to take its line off the ECAM.
    void clearLine(const char* line, const QString& panel, const QString& control,
                   const QString& position = {}) {
        // The line has to be there beforehand, or its absence afterwards would prove nothing about
        // the action.
        EXPECT_THAT(ecam(), HasSubstr(line));
        trainee.operate(panel, control, position);
        deck.wait(0.1);
        EXPECT_THAT(ecam(), Not(HasSubstr(line)));
    }

    void tryInVain(const QString& panel, const QString& control, const QString& position = {}) {
        // Read before the action, so that the comparison below catches a step that advanced at any
        // time during the wait.
        const int step = deck.step();
        trainee.operate(panel, control, position);
        // The incorrect-action marker lies over the control for a second.
        deck.wait(1.1);
        EXPECT_EQ(deck.step(), step) << control.toStdString();
    }

    void fightTheFire() {
        trainee.play();
        deck.wait(0.1);
        // The newline at the end demands that further lines follow the title.
        EXPECT_THAT(ecam(), HasSubstr("ENG 1 FIRE\n"));
        EXPECT_EQ(page(), "ENGINE");
        EXPECT_EQ(deck.sounds(), QStringList{"MasterWarningSound1"});
        // The caution light is tried while the warning still sounds: only the warning light is the
        // answer here, and it must also silence the sound.
        tryInVain("ATTENTION_GETTERS", "master_caut");
        trainee.operate("ATTENTION_GETTERS", "master_warn");
        EXPECT_EQ(deck.sounds(), QStringList());

        tryInVain("THRUST_LEVERS", "tl2", "IDLE");
        // The right lever in a wrong position has to be refused just as the wrong lever was above.
        tryInVain("THRUST_LEVERS", "tl1", "40");
        clearLine("THR LEVER 1", "THRUST_LEVERS", "tl1", "IDLE");
        tryInVain("ENG_MASTER_SWITCHES", "eng2_master_switch", "OFF");
        clearLine("ENG MASTER 1", "ENG_MASTER_SWITCHES", "eng1_master_switch", "OFF");
        tryInVain("FIRE", "eng2_fire");
        clearLine("FIRE P/B", "FIRE", "eng1_fire");
        tryInVain("FIRE", "eng1_agent1");
        // Agent 1 is refused just after the fire button is pushed and accepted later. The two vain
        // tries and this wait put at least 12 seconds between (1.1 + 10 + 1.1), and agent 2 is
        // still refused at the end of them.
        deck.wait(10);
        tryInVain("FIRE", "eng1_agent2");
        clearLine("AGENT 1", "FIRE", "eng1_agent1");
        deck.wait(12);
        EXPECT_EQ(deck.get<Clip>("panel:FIRE/eng1_fire").currentLabel(), "STATE_OFF_POPPED_OUT");
        // The earlier press on this button was in vain, so it must have left no trace.
        EXPECT_EQ(deck.get<Clip>("panel:FIRE/eng2_fire").currentLabel(), "STATE_OFF");
    }

    void secureTheEngine() {
        trainee.operate("ATTENTION_GETTERS", "master_caut");
        clearLine("ENG MODE SEL", "ENG_MASTER_SWITCHES", "eng_mode_sel", "2");
        clearLine("TCAS MODE SEL", "TRANSPONDER", "dial", "3");
        tryInVain("ECAM_SWITCHING", "clr");
        clearLine("X BLEED", "AIR_COND", "x_bleed", "0");
    }

    void clearTheEcam() {
        clearLine("SHUT DOWN", "ECAM_SWITCHING", "clr");
        // The page is checked before each press because the press brings up the next one: while
        // "*AIR BLEED" stands the page is BLEED, and clearing it leads to "*ELEC" and ELEC. After
        // "*HYD" the STATUS page follows, which takes one more press.
        for (const auto& [line, shown] :
             {std::pair{"*AIR BLEED", "BLEED"}, {"*ELEC", "ELEC"}, {"*HYD", "HYD"}}) {
            EXPECT_EQ(page(), QString(shown));
            clearLine(line, "ECAM_SWITCHING", "clr");
        }
        EXPECT_EQ(page(), "STATUS");
        EXPECT_TRUE(deck.texts("display:STATUS").contains("GEN 1"));
        trainee.operate("ECAM_SWITCHING", "clr");
        EXPECT_EQ(page(), "CRUISE");
        EXPECT_EQ(deck.get<Clip>("desk/helpBtn").currentFrame(), 2);
    }

    Deck deck{{.variant = GetParam()}};
    Trainee trainee{deck};
};

TEST_P(EngineFire, IsFlownWithThePointerAndRecalled) {
    const QStringList cruise = cockpitState(deck);
    fightTheFire();
    secureTheEngine();
    clearTheEcam();
    // The recall has to bring back the same lines in the same order, which is why clearTheEcam can
    // run again unchanged.
    trainee.operate("ECAM_SWITCHING", "rcl");
    clearTheEcam();
    // Leaves CRUISE by hand, so that the page check after the restart has something to prove.
    trainee.operate("ECAM_SWITCHING", "fuel");
    trainee.restart();
    EXPECT_EQ(page(), "CRUISE");
    EXPECT_EQ(differences(cruise, cockpitState(deck)), QStringList());
}

/// Once the fire is out the pilot flying drifts down on the good engine in an open descent, where
/// the autopilot holds the target by pitch; the overspeed band comes down with the altitude.
TEST_P(EngineFire, DriftsDownOnTheTargetBelowTheOverspeedBand) {
    fightTheFire();
    // Reads the altitude from the tape of the given display, so each pilot's speeds are judged by
    // the altitude on the same display.
    const auto altitude = [&](const char* pfd) {
        return deck.get<ICurrentPosition>(QString("display:%1/altimeter_tape").arg(pfd))
            .getCurrentPosition();
    };
    double waited = 0;
    while (waited < 660) {
        // Samples finely at first and coarsely later: 60 steps of 0.5 s reach 30 s, then 63 steps
        // of 10 s reach 660 s.
        const double step = waited < 30 ? 0.5 : 10;
        deck.wait(step);
        waited += step;
        for (const char* pfd : {"CAPT_PFD", "FO_PFD"}) {
            const PfdSpeeds shown = pfdSpeeds(deck, pfd);
            const double feet = altitude(pfd);
            EXPECT_NEAR(shown.overspeed, overspeedAt(feet), 8) << pfd << " at " << feet;
            EXPECT_LT(shown.speed, shown.overspeed - 5) << pfd << " at " << feet;
            // The speed gets 15 seconds to settle on the target; the checks on the overspeed band
            // hold from the first sample.
            if (waited >= 15) {
                EXPECT_NEAR(shown.speed, shown.target, 2) << pfd << " after " << waited << " s";
            }
        }
    }
    // The checks in the loop would also hold in level flight, so this one proves that the aircraft
    // came down.
    EXPECT_LT(altitude("CAPT_PFD"), 24500);
}

INSTANTIATE_TEST_SUITE_P(Variants, EngineFire, testing::ValuesIn(allVariants),
                         [](const auto& test) { return variantName(test.param).toStdString(); });

} // namespace
} // namespace a320
