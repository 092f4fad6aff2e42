/*
 * Short XML drills run on a DrillDeck here, and the tests read back the text fields and clips that
 * their graphics change. The helpers build those texts: timedSteps writes steps that move on by
 * themselves, ewd writes one graphics entry, and line and fob fill it. Entries pair with steps by
 * position, so a test reads the screen, waits for the next step and reads again. The ParallelDrill
 * tests add further files and check how those steps and graphics run beside the main drill's.
 */
#include "support/drill_deck.h"
#include "support/printers.h"
#include "support/trainee.h"

#include <gtest/gtest.h>

namespace a320 {
namespace {

/// Steps of one second each.
QString timedSteps(int count, const QString& attributes = {}) {
    // Step 0 gets no attributes, so a flag such as parallel1 first takes effect at 1 s, with step
    // 1. The delay must not come first in the element: as a drill's first attribute it is not
    // read, as the DrillFiles test shows.
    QString text = R"(<drill step="0" delay="1"/>)";
    for (int i = 1; i < count; ++i)
        text += QString(R"(<drill step="%1" delay="1" %2/>)").arg(i).arg(attributes);
    return text;
}

QString line(const QString& name, const QString& value, const QString& more = {}) {
    // A single arg call fills all three places at once, so a value that itself holds something
    // like %3 stays as it is.
    return QString(R"(<element name="%1" property="addColourText" value="%2" color="GREEN" %3/>)")
        .arg(name, value, more);
}

// One entry for one step; results joined with + serve successive steps.
QString ewd(const QString& elements, const QString& panels = {}) {
    return R"(<graphics><screen name="EWD">)" + elements + "</screen>" + panels + "</graphics>";
}

QString fob(const QString& value) {
    return R"(<element name="FOB" property="text" value=")" + value + R"("/>)";
}

QString shown(Deck& deck, const QString& object = "ecamText") {
    return deck.texts("display:EWD/" + object).join(',');
}

TEST(GraphicControl, RenewsEachEcamColumnOncePerStepThatWritesIt) {
    // Step 1 writes ECAM_text twice: B clears the A of step 0, C is added below B, and the memo
    // column, which is not written, keeps X. Step 2 does the same the other way round.
    DrillDeck deck({timedSteps(3), ewd(line("ECAM_text", "A") + line("ECAM_memo", "X")) +
                                       ewd(line("ECAM_text", "B") + line("ECAM_text", "C")) +
                                       ewd(line("ECAM_memo", "Y") + line("ECAM_memo", "Z"))});
    for (const QString expected : {"A,X", "B,C,X", "B,C,Y,Z"}) {
        EXPECT_EQ(shown(deck), expected);
        deck.wait(1);
    }
}

TEST(GraphicControl, HoldsTheNormalMemoBackUntilItsConditionIsMet) {
    // Two things hold normal lines back. While the abnormal memo has text, here X, neither A nor B
    // shows; the blank line of step 1 lifts that. B also waits for gen1 to be on, which step 2
    // commands. The C of step 3 then renews the column.
    const QString memo =
        line("ECAM_memo_normal", "A") +
        line("ECAM_memo_normal", "B", R"(eventName="elec.gen1" system-state="on")") +
        line("ECAM_memo_abnormal", "X");
    DrillDeck deck({timedSteps(4),
                    ewd(memo) + ewd(line("ECAM_memo_abnormal", " ")) +
                        ewd({}, R"(<panel element="ELEC.gen1" system-set="on"/>)") +
                        ewd(line("ECAM_memo_normal", "C")),
                    R"(<panel element="ELEC.gen1" system-set="off"/>)"});
    // The second run expects the same four texts, so a restart must bring back both the unmet
    // condition and the held lines.
    for (int run = 0; run < 2; ++run) {
        for (const QString expected : {"X", "A", "A,B", "C"}) {
            EXPECT_EQ(shown(deck), expected);
            deck.wait(1);
        }
        Trainee(deck).play();
        Trainee(deck).restart();
    }
}

TEST(GraphicControl, TimesAnAnimationFromTheEndOfTheOneBefore) {
    // A 9 on screen would mean that the wrong list ran: the second one called a, although the
    // first with that id counts, or b, whose property name differs in its capitals.
    DrillDeck deck({.graphics = ewd(fob("0") + R"(
        <element name="FOB" property="complex-animation" value="a"/>
        <element name="FOB" property="Complex-Animation" value="b"/>)") +
                                R"(
        <animations id="a">
          <animation property="text" delay="1" time="3" value="1"/>
          <animation property="text" delay="2" time="soon" value="2"/>
        </animations>
        <animations id="a"><animation property="text" delay="1.5" value="9"/></animations>
        <animations id="b"><animation property="text" value="9"/></animations>)"});
    // They start at 1 s and 6 s, and a text then waits its delay once more.
    const std::pair<double, const char*> timeline[] = {
        {1.8, "0"}, {0.3, "1"}, {5.7, "1"}, {0.3, "2"}};
    // The second start is 1 + 3 + 2 = 6 s: the first start, its time and the next delay. The texts
    // thus change at 2 s and 8 s, and the waits add up to readings at 1.8, 2.1, 7.8 and 8.1 s.
    for (const auto& [seconds, expected] : timeline) {
        deck.wait(seconds);
        EXPECT_EQ(shown(deck, "FOB"), expected);
    }
}

TEST(GraphicControl, RoutesScreensAndLetsTheDefaultPhaseWriteLast) {
    DrillDeck deck({.graphics = R"(<graphics>
        <screen name="EWD">)" + fob("1") +
                                R"(</screen>
        <screen name="SD" selectedScreen="ENGINE"/>
        <screen name="SD" updateScreen="FUEL">)" +
                                fob("2") + R"(</screen>
        <screen name="FUEL">)" + fob("9") +
                                R"(</screen>
        <screen name="SD"/> <screen name="SD" selectedScreen="ACSTATUS"><element name="chg_code"/></screen>
        <screen name="CAPT_ND" gotoFrame="3"/> <screen name="FO_ND" gotoFrame="x"/></graphics>)",
                    .defaultPhase = R"(<screen name="EWD">)" + fob("3") + R"(</screen>
        <screen name="ewd">)" + fob("9") +
                                    R"(</screen>
        <screen name="ACSTATUS"><element name="chg_code"/></screen>)"});
    // The default phase's 3 replaces the step's 1, while its screen "ewd" in small letters finds
    // no target.
    EXPECT_EQ(shown(deck, "FOB"), "3");
    // FUEL is written through SD's updateScreen, which does not bring the page up; a screen
    // element naming FUEL directly has no effect, or 9 would stand here.
    EXPECT_EQ(deck.get<TextField>("display:FUEL/FOB").text(), "2");
    EXPECT_TRUE(deck.find("display:ENGINE").shown());
    EXPECT_FALSE(deck.find("display:FUEL").shown());
    EXPECT_EQ(deck.get<Clip>("display:CAPT_ND").currentFrame(), 3);
    // A gotoFrame that is no number leaves the clip on its first frame.
    EXPECT_EQ(deck.get<Clip>("display:FO_ND").currentFrame(), 1);
}

// Both files are needed: a drill that names a parallel_drill without its parallel_graphic_control
// fails to load.
std::map<QString, QString> parallel(int number, const QString& steps, const QString& graphics) {
    return {{QString("parallel_drill%1").arg(number), "<p><steps>" + steps + "</steps></p>"},
            {QString("parallel_graphic_control%1").arg(number), "<p>" + graphics + "</p>"}};
}

TEST(ParallelDrill, RunsBesideTheMainDrillAndStartsAgainOnlyFromRest) {
    // The steps are listed as 1, 3, 2 but run by number, so gen2 is the second key and the delayed
    // step comes last.
    DrillDeck deck({.steps = timedSteps(6, R"(parallel1="true" parallel2="true")"),
                    .files = parallel(1, R"(
        <drill step="1"><key action="ELEC.gen1"/><help_box help_text="First" help_note="Kept"/></drill>
        <drill step="3" delay="0.2"/>
        <drill step="2"><key action="ELEC.gen2"/><help_box help_text="Next"/></drill>)",
                                      ewd(fob("10")) + ewd(fob("11")) + ewd(fob("12")))});
    const XmlParallelDrillBridge& runner = deck.trainer().drillRunners.parallelDrill1;
    deck.wait(1.1);
    EXPECT_EQ(shown(deck, "FOB"), "10");

    // Here only a release over the control ends the action.
    deck.open("ELEC");
    deck.move("panel:ELEC/gen1");
    deck.down();
    deck.move("panel:ELEC/bat1");
    deck.up();
    EXPECT_EQ(runner.currentStepID(), 0);
    deck.click("panel:ELEC/gen1");
    deck.click("desk/helpBtn");
    EXPECT_TRUE(deck.texts("desk/helpBox").contains("Next"));
    // The second help box has no note of its own, so the first one's note stays.
    EXPECT_TRUE(deck.texts("desk/helpBox").contains("Kept"));

    deck.wait(1);
    EXPECT_EQ(deck.step(), 2);
    // Main step 2 carries the flag too, but the parallel drill is under way and keeps its place; a
    // fresh start would show 10.
    EXPECT_EQ(shown(deck, "FOB"), "11");
    deck.click("panel:ELEC/gen2");
    deck.wait(0.3);
    // Once its last step is over the runner is back at 0 and at rest, with the last graphics left
    // on screen. The next flagged main step can then start it again, which brings back 10.
    EXPECT_EQ(runner.currentStepID(), 0);
    EXPECT_EQ(shown(deck, "FOB"), "12");
    deck.wait(0.5);
    EXPECT_EQ(shown(deck, "FOB"), "10");
}

TEST(ParallelDrill, EachHasItsOwnFlagAndGraphicsAndAddsToTheMainStepsLines) {
    auto files = parallel(1, R"(<drill step="1"/>)", ewd(line("ECAM_text", "P1")));
    // merge takes over only keys that are not there yet; the number in each name keeps the two
    // pairs apart.
    files.merge(parallel(2, R"(<drill step="1" delay="0.2"/><drill step="-7"/>)",
                         ewd(line("ECAM_text", "P2"))));
    DrillDeck deck({.steps = timedSteps(2, R"(parallel2="true")"),
                    .graphics = "<graphics/>" + ewd(line("ECAM_text", "MAIN")),
                    .files = files});
    deck.wait(1.5);
    // P1 is missing because step 1 sets only parallel2. P2 joins MAIN in the column, where a new
    // step of the main drill would have cleared it.
    EXPECT_EQ(shown(deck), "MAIN,P2");
}

} // namespace
} // namespace a320
