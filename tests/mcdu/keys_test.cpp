/*
 * Small drills are played through the computer's keyboard and the panel's own keys, then the
 * scratchpad, the step number and the accessible keys are read back. A key that names a text
 * counts when the scratchpad holds exactly that text, so the tests type first and press
 * afterwards. Steps are numbered from 1, and the fixture appends one without keys, where a
 * completed drill comes to rest.
 */
#include "mcdu_drill.h"

namespace a320 {
namespace {

// A lambda keeps keyXml's default argument, which a function pointer would lose. Leaving the text
// out gives a key that asks for none, while "" asks for an empty scratchpad.
const auto key = [](auto... parts) { return McduDrill::keyXml(parts...); };

TEST(McduKeys, TheComputersKeyboardTypesWhetherOrNotThePanelIsOpen) {
    McduDrill drill({{key("lsk1L", "NEVER")}});
    // The rows share one scratchpad, so each expects what the row before left plus its own effect.
    // After "AB12./-", "=" turns the last sign into a plus and "Num++" turns it back, but after
    // the 5 a minus is added as a new character.
    const std::pair<const char*, const char*> cases[] = {
        {"A", "A"},           {"Shift+B", "AB"},   {"Ctrl+B", "AB"},     {"Alt+B", "AB"},
        {"Return", "AB"},     {",", "AB"},         {"1", "AB1"},         {"Num+2", "AB12"},
        {".", "AB12."},       {"Num+/", "AB12./"}, {"Space", "AB12./ "}, {"Backspace", "AB12./"},
        {"Num+-", "AB12./-"}, {"=", "AB12./+"},    {"Num++", "AB12./-"}, {"5", "AB12./-5"},
        {"-", "AB12./-5-"},   {"Up", "AB12./-5-"}, {"-", "AB12./-5-"},
    };
    for (const auto& [name, expected] : cases) {
        drill.key(name);
        EXPECT_EQ(drill.scratchPad(), expected) << name;
    }
    drill.open("ELEC");
    drill.open("FMGC");
    EXPECT_EQ(drill.scratchPad(), "AB12./-5-");
}

TEST(McduKeys, CapitalsAndShiftedSignsTypeAsTheyRead) {
    McduDrill drill({{key("lsk1L", "NEVER")}});
    drill.type("EGKK/AMSCPH1");
    EXPECT_EQ(drill.scratchPad(), "EGKK/AMSCPH1");
    for (const char* name : {"Shift+/", "Shift+.", "Shift+Space", "Shift+Num+3", "Shift+-"})
        drill.key(name);
    EXPECT_EQ(drill.scratchPad(), "EGKK/AMSCPH1/. 3-");
    for (const char* name : {"Ctrl+Shift+C", "Alt+Shift+D", "Ctrl+/"})
        drill.key(name);
    EXPECT_EQ(drill.scratchPad(), "EGKK/AMSCPH1/. 3-");
}

TEST(McduKeys, PlusMinusOnAFullLineStillTurnsItsLastCharacterIntoASign) {
    McduDrill drill({{key("lsk1L", "NEVER")}});
    const QString full = "ABCDEFGHIJKLMNOPQRSTUVWX";
    drill.open("FMGC");
    drill.type(full.toLower());
    // The line already holds 24 characters, so the first press changes nothing. The second
    // replaces the X with a minus and the third turns that into a plus, with the length still 24.
    for (const QString& expected : {full, full.chopped(1) + '-', full.chopped(1) + '+'}) {
        drill.press("plus_minus");
        EXPECT_EQ(drill.scratchPad(), expected);
    }
}

TEST(McduKeys, AKeyIsArmedOnlyWhileTheTextIsRightAndCountsOnItsPress) {
    McduDrill drill({{key("lsk2R", "A/1")}});
    // The first lsk2R comes before the text and the second after a trailing space, so neither
    // counts. Clearing the space leaves "A/1", which arms the key.
    drill.press("lsk2R letterA letter_forward_slash number1 letter_space lsk2R prog dir_to");
    EXPECT_EQ(drill.scratchPad(), "A/1 ");
    drill.press("letter_clr lsk2L");
    EXPECT_EQ(drill.accessible("lsk"), "lsk2R");
    EXPECT_EQ(drill.step(), 1);

    // Pressing is split into down and up because a key with a text must count on the way down, not
    // on release.
    drill.move("panel:FMGC/lsk2R");
    drill.down();
    EXPECT_EQ(drill.step(), 2);
    drill.up();
    EXPECT_EQ(drill.openPanel(), "FMGC");
    drill.press("letterB");
    EXPECT_EQ(drill.scratchPad(), "");
    EXPECT_EQ(drill.accessible(""), "");
}

TEST(McduKeys, AKeyWithoutATextCountsOnReleaseAndClosesTheKeyboard) {
    McduDrill drill({{key("lsk1L", "A")}, {key("prog")}});
    drill.press("letterA lsk1L");
    drill.type("b");
    drill.move("panel:FMGC/prog");
    drill.down();
    EXPECT_EQ(drill.step(), 2);
    drill.up();
    EXPECT_EQ(drill.step(), 3);
    drill.type("c");
    EXPECT_EQ(drill.scratchPad(), "");
}

TEST(McduKeys, AKeyThatWantsAnEmptyScratchpadSurvivesTypingAndClearing) {
    for (const auto& [action, name] : {std::pair{"perf", "perf"}, {"lskR.line3", "lsk3R"}}) {
        McduDrill drill({{key("lsk1L", "A")}, {key(action, "")}});
        drill.press("letterA lsk1L");
        drill.type("b");
        drill.press(name);
        // The first Backspace removes the "B". The second finds an empty line and writes CLR
        // there, which is text too, so the key still does not count until a third Backspace takes
        // it away.
        drill.key("Backspace");
        drill.key("Backspace");
        drill.press(name);
        EXPECT_EQ(drill.step(), 2);
        drill.key("Backspace");
        drill.press(name);
        EXPECT_EQ(drill.step(), 3);
    }
}

TEST(McduKeys, KeysThatMakeNoSenseArmNothing) {
    // In turn: an unknown name, a row on a key that is not a line key, a row on an already
    // numbered line key without and with a text, and a row left blank.
    for (const QString& xml : {key("nothing", ""), key("progR.line3", ""), key("lsk3R.line3"),
                               key("lsk3R.line3", "A"), key("lskR.", "")}) {
        const McduDrill drill({{xml}});
        EXPECT_EQ(drill.accessible(""), "") << xml.toStdString();
    }
}

TEST(McduKeys, DimDarkensTheScreenAcrossRestart) {
    McduDrill drill({{key("lsk1L", "A")}, {key("dim", "")}});
    drill.press("letterA lsk1L dim");
    EXPECT_TRUE(drill.scratchPad().endsWith("█░+"));
    drill.restart();
    // One press of dim leaves 20 of 21 brightness steps, so the blanker's alpha is 1/21, and the
    // restart must not reset it.
    EXPECT_DOUBLE_EQ(drill.find("panel:FMGC/mcScreenBlanker").alpha(), 1 - 20.0 / 21);
}

TEST(McduKeys, RestartWithdrawsTheArmedKeyAndTheText) {
    McduDrill drill({{key("lsk1L", "A")}});
    drill.press("letterA");
    // The trainee's own restart does not press Play again, unlike the fixture's, so the drill is
    // left waiting at its step 0.
    Trainee(drill).restart();
    drill.type("a");
    EXPECT_EQ(drill.scratchPad(), "");
    EXPECT_EQ(drill.accessible(""), "");
}

} // namespace
} // namespace a320
