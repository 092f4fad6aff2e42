/*
 * Prepares the MCDU for a flight twice, first with the pointer and after a restart with the
 * keyboard, and demands the same screens both times. finish() is the unit of progress: it presses
 * keys, expects one step of the drill to be completed and records the screen. The page methods
 * build on it and must run in the order of prepare(), which is the order of the drill's steps.
 */
#include "support/cockpit_state.h"
#include "support/drill_deck.h"
#include "support/mcdu_user.h"
#include "support/printers.h"
#include "support/trainee.h"

#include <gtest/gtest.h>

namespace a320 {
namespace {

class McduPreflight : public testing::TestWithParam<AircraftVariant> {
protected:
    void SetUp() override { awaitDrill(deck); }

    /// Presses keys, of which the last has to complete the step, and notes what the screen shows.
    void finish(const QString& keys) {
        const int step = deck.step();
        mcdu.press(keys);
        // Exactly one step may pass, so keys that complete two fail as well. The ASSERT leaves
        // only this method; the caller goes on.
        ASSERT_EQ(deck.step(), step + 1) << keys.toStdString();
        EXPECT_FALSE(trainee.currentStep()->help().getHelpText().isEmpty());
        screens << deck.texts("panel:FMGC").join(u' ');
    }

    void enter(const QString& text, const QString& key, const QString& field) {
        // Typed in lower case but looked for as given: "trn320" from the keyboard has to show as
        // "TRN320".
        byKeyboard ? deck.type(text.toLower()) : mcdu.spell(text);
        finish(key);
        // Checked after the line key, which is what moves the text into the field.
        EXPECT_TRUE(mcdu.text(field).contains(text)) << field.toStdString();
    }

    void fillInitA() {
        finish("perf init");
        enter("AMSCPH1", "lsk1L", "company_route");
        enter("TRN320", "lsk3L", "initPageA/flight_number");
        enter("30", "lsk5L", "initPageA/cost_index");
        enter("350", "lsk6L", "crz_fl_temp");
    }

    void pickTheDeparture() {
        for (const char* keys : {"f_plan", "lsk2L lsk1L", "lsk1L", "lsk5L"})
            finish(keys);
        // The departure is not on the page yet; the up_arrow in the next sequence has to bring it
        // into view before it can be picked.
        EXPECT_FALSE(mcdu.texts("departurePage").contains("TANGO1V"));
        finish("lsk3L up_arrow lsk2L lsk3L");
        EXPECT_EQ(mcdu.text("sid"), "TANGO1V");
        finish("f_plan");
        finish("lsk6R");
    }

    void checkTheFlightPlan() {
        EXPECT_FALSE(mcdu.texts("flightPlanPageA").contains("KILOS"));
        // Six keys for one step: three to scroll, three to select. The waypoint was absent before
        // them and must head the revision page after them.
        finish("up_arrow up_arrow up_arrow lsk4L lsk5R lsk4R");
        EXPECT_EQ(mcdu.text("verticalRevisionPage/wpt_name"), "KILOS");
        finish("lsk6L");
    }

    void fillInitB() {
        finish("init");
        finish("right_arrow");
        // Two values in one entry, parted by a slash, that fill a single field.
        enter("28.0/56.4", "lsk1R", "zfwcg_zfw");
        enter("7.0", "lsk2R", "block");
    }

    void enterTakeoffData() {
        finish("perf");
        enter("138", "lsk1L", "v1");
        enter("140", "lsk2L", "vr");
        enter("144", "lsk3L", "v2");
        enter("1/UP0.5", "lsk3R", "flap_ths");
        enter("55", "lsk4R", "flex_temp");
        EXPECT_EQ(deck.get<Clip>("desk/helpBtn").currentFrame(), 2);
    }

    /// Gives the MCDU's screen after each step.
    QStringList prepare() {
        trainee.play();
        fillInitA();
        pickTheDeparture();
        checkTheFlightPlan();
        fillInitB();
        enterTakeoffData();
        // Hands over the screens and leaves the list empty; otherwise the second run would return
        // the first one's screens too and the comparison would fail.
        return std::exchange(screens, {});
    }

    Deck deck{{.runtime = {.mainXML = "XML/mcdu_preflight.xml"}, .variant = GetParam()}};
    Trainee trainee{deck};
    McduUser mcdu{deck};
    bool byKeyboard = false;
    QStringList screens;
};

TEST_P(McduPreflight, IsDoneWithThePointerAndAfterRestartWithTheKeyboard) {
    const QStringList onTheStand = cockpitState(deck);
    const QStringList firstRun = prepare();
    trainee.restart();
    EXPECT_EQ(differences(onTheStand, cockpitState(deck)), QStringList());
    // Set only after the restart, so that the two runs differ in nothing but the way text is
    // entered.
    byKeyboard = true;
    EXPECT_EQ(differences(firstRun, prepare()), QStringList());
}

/// With the engines off, their computers give no thrust limit: neither its mode nor its number
/// shows, on the EPR engines as on the N1 ones.
TEST_P(McduPreflight, ShowsNoThrustLimitAtTheStand) {
    QStringList limit{"THRUST_LIMIT_MODE"};
    // The EPR fields are looked up for this variant alone; for the others the list holds just the
    // mode.
    if (GetParam() == AircraftVariant::EISI)
        limit << "EPR_RATING_LIMIT"
              << "EPR_RATING_LIMIT_0";
    for (const QString& name : limit)
        EXPECT_EQ(deck.texts("display:EWD/" + name), QStringList()) << name.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Variants, McduPreflight, testing::ValuesIn(allVariants),
                         [](const auto& test) { return variantName(test.param).toStdString(); });

} // namespace
} // namespace a320
