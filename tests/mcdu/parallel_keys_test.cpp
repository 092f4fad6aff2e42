/*
 * A main drill and a parallel drill wait for keys at the same time, and the tests check that a
 * press moves just the drill it belongs to. The main drill starts at step 1 and the parallel one
 * at 0, so a parallel step of 1 means that its first step has ended. Both can expect keys on the
 * same MCDU, which therefore has to stay usable until neither needs it.
 */
#include "mcdu_drill.h"

namespace a320 {
namespace {

const auto key = [](auto... parts) { return McduDrill::keyXml(parts...); };

TEST(ParallelMcduKeys, AParallelStepsMcduKeyEndsThatStepAndLeavesTheMainDrillWhereItIs) {
    struct Case {
        const char* name;
        QString parallelKey;
        const char* typed;
        const char* pressed;
    };
    // These are the forms a key can take. The main drill waits for a text that is never typed, so
    // it can't move by accident.
    const Case cases[] = {
        {"with a text", key("lsk1L", "ABC"), "abc", "lsk1L"},
        {"with an empty text", key("perf", ""), "", "perf"},
        {"without a text", key("prog"), "", "prog"},
        {"beside a line", key("lskR.line3", ""), "", "lsk3R"},
    };
    for (const Case& test : cases) {
        ParallelMcduDrill drill(key("lsk6R", "NEVER"), test.parallelKey);
        drill.type(test.typed);
        drill.press(test.pressed);
        EXPECT_EQ(drill.parallelStep(), 1) << test.name;
        EXPECT_EQ(drill.step(), 1) << test.name;
    }
}

TEST(ParallelMcduKeys, TheMainDrillsMcduKeyStillCountsBesideAParallelOne) {
    // Both keys want a text, and one scratchpad serves them: "M" satisfies the main key and leaves
    // the parallel one, which wants "P", waiting.
    ParallelMcduDrill drill(key("lsk6R", "M"), key("lsk1L", "P"));
    drill.press("letterM lsk6R");
    EXPECT_EQ(drill.step(), 2);
    EXPECT_EQ(drill.parallelStep(), 0);
}

TEST(ParallelMcduKeys, AParallelStepsPanelKeyCountsForThatStepAlone) {
    ParallelMcduDrill drill(R"(<key action="ELEC.gen2"/>)", R"(<key action="ELEC.bat1"/>)");
    drill.open("ELEC");
    drill.click("panel:ELEC/bat1");
    EXPECT_EQ(drill.parallelStep(), 1);
    EXPECT_EQ(drill.step(), 1);
    drill.click("panel:ELEC/gen2");
    EXPECT_EQ(drill.step(), 2);
    // The parallel drill now waits for gen1, so the main drill's gen2 leaves it where it is.
    EXPECT_EQ(drill.parallelStep(), 1);
}

TEST(ParallelMcduKeys, AKeyCountedFirstLeavesTheMcduOpenToTheTextThatAnotherStillWaitsFor) {
    struct Case {
        const char* name;
        QString mainKeys;
        QString parallelKeys;
        const char* firstPressed;
    };
    // A counted key could close the keyboard, and then the M would never arrive. In the second row
    // the "P" must also be gone from the scratchpad, or the text would read "PM" and lsk6R would
    // not count.
    const Case cases[] = {
        {"the main step's own key", key("prog") + key("lsk6R", "M"), R"(<key action="ELEC.gen2"/>)",
         "prog"},
        {"a parallel key with a text", key("lsk6R", "M"), key("lsk1L", "P"), "letterP lsk1L"},
        {"a parallel key without one", key("lsk6R", "M"), key("prog"), "prog"},
    };
    for (const Case& test : cases) {
        ParallelMcduDrill drill(test.mainKeys, test.parallelKeys);
        drill.press(test.firstPressed);
        drill.press("letterM lsk6R");
        EXPECT_EQ(drill.step(), 2) << test.name;
    }
}

TEST(ParallelMcduKeys, AParallelMcduKeyKeepsToItsStepsDelay) {
    struct Case {
        const char* delay;
        QString keys;
        int stepAfterPress;
    };
    // With a plain delay the press ends the step early, even in the second row, where gen2 is
    // never pressed. A forced delay holds the step at 0 until the time has passed.
    const Case cases[] = {
        {R"(delay="5")", key("prog", ""), 1},
        {R"(delay="5")", key("prog", "") + R"(<key action="ELEC.gen2"/>)", 1},
        {R"(delay="5" forced-delay="true")", key("prog", ""), 0},
    };
    for (const Case& test : cases) {
        ParallelMcduDrill drill(R"(<key action="ELEC.bat1"/>)", test.keys, test.delay);
        drill.press("prog");
        EXPECT_EQ(drill.parallelStep(), test.stepAfterPress) << test.delay;
        drill.wait(5);
        // Steps that ended early must still be at 1, so the old delay may not push the drill on a
        // second time.
        EXPECT_EQ(drill.parallelStep(), 1) << test.delay;
        EXPECT_EQ(drill.step(), 1) << test.delay;
    }
}

TEST(ParallelMcduKeys, TheMcduStaysOpenWhenTheNextParallelStepExpectsItsKeysToo) {
    for (const QString& first : {key("lsk1L", "ABC"), key("prog")}) {
        ParallelMcduDrill drill(R"(<key action="ELEC.gen2"/>)", first, {}, key("perf"));
        drill.type("abc");
        // The text is typed in both rounds, but just the lsk1L key asks for it; prog counts
        // without one.
        drill.press(first.contains("lsk1L") ? "lsk1L" : "prog");
        EXPECT_EQ(drill.parallelStep(), 1) << first.toStdString();
        EXPECT_EQ(drill.openPanel(), "FMGC") << first.toStdString();
        drill.press("perf");
        // Perf ends the last parallel step, after which the step number reads 0 again.
        EXPECT_EQ(drill.parallelStep(), 0) << first.toStdString();
    }
}

} // namespace
} // namespace a320
