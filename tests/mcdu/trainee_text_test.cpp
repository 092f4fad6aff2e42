/*
 * Checks what happens to the text a trainee types into the MCDU scratchpad when other things go on
 * around it: brightness presses, counted keys, and the steps of a second drill running in
 * parallel. The tests build step lists from XML snippets, hand them to a drill object, press named
 * keys and then compare the scratchpad with the step reached. In the main drill step() reads 2
 * once the first step is complete, while parallelStep() reads 1 at the same point of the other
 * drill.
 */
#include "mcdu_drill.h"

namespace a320 {
namespace {

const auto key = [](auto... parts) { return McduDrill::keyXml(parts...); };
constexpr auto text = McduDrill::textXml;
const auto page = [](auto... parts) { return McduDrill::pageXml(parts...); };

constexpr double barTime = 1.1;

TEST(McduTraineeText, AKeyThatWantsAnEmptyScratchpadCountsOnceTheBrightnessBarHasGone) {
    for (const char* before : {"prog", "brt", "dim"}) {
        // One string may hold several presses, parted by spaces, so this tries a single press and
        // a run of three.
        for (const char* adjust : {"dim", "brt brt dim"}) {
            McduDrill drill({{key(before, "")}, {key("lsk2L", "")}});
            drill.press(before);
            // When the first key is brt or dim, the bar is on the scratchpad at this point, so the
            // step is read only after it has had time to go.
            drill.wait(barTime);
            ASSERT_EQ(drill.step(), 2) << before;
            drill.press(adjust);
            drill.wait(barTime);
            EXPECT_EQ(drill.scratchPad(), "") << before << " " << adjust;
            drill.press("lsk2L");
            EXPECT_EQ(drill.step(), 3) << before << " " << adjust;
        }
    }
}

TEST(McduTraineeText, TheTextBeingTypedComesBackWhenTheBrightnessBarGoes) {
    McduDrill drill({{key("lsk1L", "ABC")}});
    drill.press("letterA letterB dim");
    // The bar takes the place of AB on the display only; the wait below brings the typed letters
    // back.
    EXPECT_TRUE(drill.scratchPad().endsWith("█░+"));
    drill.wait(barTime);
    EXPECT_EQ(drill.scratchPad(), "AB");
    drill.press("brt");
    // There is no wait after brt, so this letter arrives straight after the bar was raised. It
    // must be added to the kept AB, giving ABC.
    drill.press("letterC");
    EXPECT_EQ(drill.scratchPad(), "ABC");
    drill.press("dim");
    // Again there is no wait. The key has to be judged by the typed ABC, not by the bar that dim
    // has just put up.
    drill.press("lsk1L");
    EXPECT_EQ(drill.step(), 2);
}

TEST(McduTraineeText, TwoTypedKeysOfOneStepCountInEitherOrder) {
    for (const bool leftFirst : {true, false}) {
        McduDrill drill({{key("lsk4L", "ONE") + key("lsk4R", "TWO")}});
        const QStringList order = leftFirst ? QStringList{"ONE", "lsk4L", "TWO", "lsk4R"}
                                            : QStringList{"TWO", "lsk4R", "ONE", "lsk4L"};
        drill.spell(order[0]);
        // Of the two line keys, the accessible one is the one whose text is in the scratchpad:
        // after ONE it is lsk4L, after TWO it is lsk4R.
        EXPECT_EQ(drill.accessible("lsk"), order[1]) << leftFirst;
        drill.press(order[1]);
        EXPECT_EQ(drill.step(), 1) << leftFirst;
        // The line took the entry.
        EXPECT_EQ(drill.scratchPad(), "") << leftFirst;
        drill.spell(order[2]);
        // A key that has already counted must not count again with the other key's text. With the
        // left key first, TWO on lsk4L leaves the step at 1, and TWO on lsk4R then ends it.
        drill.press(order[1]);
        EXPECT_EQ(drill.step(), 1) << leftFirst;
        drill.press(order[3]);
        EXPECT_EQ(drill.step(), 2) << leftFirst;
    }
}

TEST(McduTraineeText, AnExpectedTextIsMetAsTheMcduTypesIt) {
    // The drill's text is in small letters while the scratchpad turns what is typed into capitals,
    // so the comparison must not depend on case.
    McduDrill drill({{key("lsk1R", "fl290")}});
    drill.type("fl290");
    EXPECT_EQ(drill.scratchPad(), "FL290");
    drill.press("lsk1R");
    EXPECT_EQ(drill.step(), 2);
}

TEST(McduTraineeText, ACountedTypingKeyLeavesNothingForTheNextStep) {
    for (const QString& counted : {key("number5", ""), key("number5"), key("letterQ"),
                                   key("letter_clr", ""), key("plus_minus", "")}) {
        // Takes the key's name out of the XML: what follows the first dot, cut at the next quote,
        // so an action ending in .number5 gives number5.
        const QString name = QString(counted).section('.', 1).section('"', 0, 0).trimmed();
        // The second step wants a text that is never typed, so the drill stays at step 2 while the
        // scratchpad is read.
        McduDrill drill({{counted}, {key("lsk1L", "NEVER")}});
        drill.press(name);
        EXPECT_EQ(drill.step(), 2) << counted.toStdString();
        EXPECT_EQ(drill.scratchPad(), "") << counted.toStdString();
    }
}

TEST(McduTraineeText, WhatAParallelStepDoesLeavesTheTextTypedForTheMainDrill) {
    const QString bat1 = R"(<key action="ELEC.bat1"/>)";
    const QString prog = R"(<graphics><screen name="FMGC" selectedScreen="PROG">)" +
                         text("flight_number", "KVO123") + "</screen></graphics>";
    const QString wpt1 = page("FPLN", text("wpt1.WAYPOINT", "WPT1"));
    struct Case {
        const char* name;
        QString keys;
        ParallelMcduDrill::Parallel next;
        /// What the trainee does between typing AB and CD: "" to wait for the delay.
        const char* pressed;
    };
    const Case cases[] = {
        {"arms a typed key",
         bat1,
         {.attributes = R"(delay="1")", .nextKeys = key("lsk1L", "P")},
         ""},
        {"arms a key", bat1, {.attributes = R"(delay="1")", .nextKeys = key("perf", "")}, ""},
        {"arms a panel's key", bat1, {.attributes = R"(delay="1")", .nextKeys = key("prog")}, ""},
        {"counts a list key", key("lskL.wpt1", ""), {.mainScreens = wpt1}, "lsk1L"},
        {"counts a key on release", key("prog"), {}, "prog"},
        {"writes a page",
         bat1,
         {.attributes = R"(delay="1")", .graphics = "<graphics/>" + prog},
         ""},
    };
    for (const Case& test : cases) {
        ParallelMcduDrill drill(key("lsk6R", "ABCD"), test.keys, test.next);
        drill.press("letterA letterB");
        if (*test.pressed)
            drill.press(test.pressed);
        else
            drill.wait(1);
        // Shows that the parallel step really took place; without it, finding AB untouched would
        // prove nothing. The wait of 1 above equals the delay of the cases that use one.
        ASSERT_EQ(drill.parallelStep(), 1) << test.name;
        EXPECT_EQ(drill.scratchPad(), "AB") << test.name;
        drill.press("letterC letterD");
        EXPECT_EQ(drill.scratchPad(), "ABCD") << test.name;
        drill.press("lsk6R");
        EXPECT_EQ(drill.step(), 2) << test.name;
    }
}

// The mirror image of the test above: here the main drill counts a key halfway through the typing,
// and the parallel step is the one that needs the whole of ABCD.
TEST(McduTraineeText, AKeyThatTheMainDrillCountsLeavesTheTextTypedForAParallelStep) {
    const QString wpt1 = page("FPLN", text("wpt1.WAYPOINT", "WPT1"));
    const std::tuple<const char*, QString, const char*> cases[] = {
        {"a key on release", key("prog"), "prog"},
        {"a list key", key("lskL.wpt1", ""), "lsk1L"},
    };
    for (const auto& [name, mainKey, pressed] : cases) {
        ParallelMcduDrill drill(mainKey, key("lsk6R", "ABCD"), {.mainScreens = wpt1});
        drill.press("letterA letterB");
        drill.press(pressed);
        ASSERT_EQ(drill.step(), 2) << name;
        drill.press("letterC letterD");
        EXPECT_EQ(drill.scratchPad(), "ABCD") << name;
        drill.press("lsk6R");
        EXPECT_EQ(drill.parallelStep(), 1) << name;
    }
}

TEST(McduTraineeText, AParallelMcduPageLeavesTheTraineesPanelOpen) {
    const QString prog = R"(<graphics><screen name="FMGC" selectedScreen="PROG">)" +
                         text("flight_number", "KVO123") + "</screen></graphics>";
    struct Case {
        const char* name;
        QString graphics;
        double wait;
    };
    // Each graphics step is applied as its step starts and again as it completes.
    const Case cases[] = {
        {"as the first step completes", prog, 1},
        {"as the second step starts", "<graphics/>" + prog, 1},
        {"as the last step completes", "<graphics/>" + prog, 2},
    };
    for (const Case& test : cases) {
        // ELEC is a different panel from the one the graphics address, FMGC is that same panel.
        // Both must stay as the trainee left them.
        for (const char* trainees : {"ELEC", "FMGC"}) {
            ParallelMcduDrill drill(R"(<key action="ELEC.gen2"/>)", R"(<key action="ELEC.bat1"/>)",
                                    {.attributes = R"(delay="1")",
                                     .nextKeys = R"(<key action="ELEC.bat2"/>)",
                                     .nextAttributes = R"(delay="1")",
                                     .graphics = test.graphics});
            drill.open(trainees);
            // Both parallel steps have a delay of 1 and their keys are not pressed, so a wait of 1
            // ends the first step and a wait of 2 ends the second as well.
            drill.wait(test.wait);
            EXPECT_EQ(drill.openPanel(), trainees) << test.name;
            EXPECT_TRUE(drill.find("panel:" + QString(trainees)).visible()) << test.name;
            // The page must still have been written, or the panel would have stayed open merely
            // because nothing happened.
            EXPECT_EQ(drill.text("progPage/flight_number"), "KVO123") << test.name;
        }
    }
}

} // namespace
} // namespace a320
