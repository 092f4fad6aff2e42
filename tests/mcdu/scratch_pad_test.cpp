/*
 * The scratchpad, the display manager and a page are tested directly on a bare stage, without a
 * drill. Typed characters, messages and the brightness bar compete for one text field, so the
 * tests check what shows on top and what comes back once it is removed. The pad keeps its entry
 * apart from the field's text, which is how an entry survives being covered. The page reports bad
 * input through the same pad.
 */
#include "mcdu/mcdu_display_manager.h"
#include "mcdu/mcdu_page.h"
#include "mcdu/scratch_pad.h"
#include "support/bare_stage.h"

namespace a320 {
namespace {

using Line = ScratchPadLine;

// Members are built in the order they are declared, so the pad must stand before the display that
// refers to it, and the display before the page. The constructor's body runs after that, with the
// field, the blanker and the page already on the stage.
class ScratchPadTest : public BareStage {
protected:
    ScratchPadTest() {
        display.initialise(stage);
        pad.initialise(field);
    }

    // Drops addChar's result, so a refused character is skipped and the rest are still tried.
    void type(const QString& text) {
        for (const QChar character : text)
            pad.addChar(character);
    }

    TextField& field = stage.addField({}, "scratchPad", {});
    Clip& blanker = stage.add<Clip>("mcScreenBlanker");
    ScratchPad pad;
    McduDisplayManager display{pad};
    McduPage& page = stage.add<McduPage>("holdPage", display);
};

TEST_F(ScratchPadTest, ClrTakesCharactersAndThenShowsItself) {
    type("AB");
    // On an empty line CLR writes its own name and the next press removes it, so the two states
    // alternate.
    for (const char* expected : {"A", "", "     CLR", "", "     CLR"}) {
        pad.doClr();
        EXPECT_EQ(field.text(), expected);
    }
    // Typing replaces the CLR left by the loop. The 25th character finds 24 on the line and is
    // refused.
    type(QString(25, 'X'));
    EXPECT_EQ(field.text(), QString(24, 'X'));
    EXPECT_FALSE(pad.addChar('Y'));
}

TEST_F(ScratchPadTest, TypingCoversRemovesOrIsRefusedByAMessage) {
    // The first message gives way to typing and returns when the B is cleared. The second is
    // removed by typing, which goes on after the A. The third refuses the B until CLR takes the
    // message away.
    const std::tuple<const Line&, const char*, const char*> cases[] = {
        {Line::RWY_ILS_MISMATCH, "B", "RWY/ILS MISMATCH"},
        {Line::NOT_ALLOWED, "AB", "A"},
        {Line::SUBSYSTEM_NOT_AVAILABLE, "SUBSYSTEM NOT AVAILABLE", "A"},
    };
    for (const auto& [message, afterTyping, afterClr] : cases) {
        pad.clearAll();
        type("A");
        pad.showMessage(message);
        // Showing a message twice must not stack it, or one CLR would uncover a second copy.
        pad.showMessage(message);
        EXPECT_EQ(field.colour(), message.colour);
        type("B");
        EXPECT_EQ(field.text(), afterTyping);
        EXPECT_EQ(field.colour(), Colours::WHITE);
        pad.doClr();
        EXPECT_EQ(field.text(), afterClr);
    }
}

TEST_F(ScratchPadTest, AnApplicationErrorStaysOnTop) {
    pad.showMessage(Line::NETWORK_DATA_TIMEOUT);
    pad.showMessage(Line::GPS_PRIMARY);
    pad.showMessage(Line::FORMAT_ERROR);
    EXPECT_EQ(field.text(), "NETWORK DATA TIMEOUT");
    // The message can be removed while it is hidden under the error; the second attempt finds
    // nothing and returns false.
    EXPECT_TRUE(pad.removeMessage(Line::FORMAT_ERROR));
    EXPECT_FALSE(pad.removeMessage(Line::FORMAT_ERROR));
    // The other subsystem has a line of its own, so the error is out of sight there and is still
    // the first thing CLR removes on return.
    pad.switchToSubSystem(ScratchPad::SYSTEM_PELORIN);
    EXPECT_EQ(field.text(), "");
    pad.switchToSubSystem(ScratchPad::SYSTEM_FMGC);
    pad.doClr();
    EXPECT_EQ(field.text(), "GPS PRIMARY");
}

TEST_F(ScratchPadTest, OnlyClrAndClearAllWorkWhileDisabled) {
    type("ABC");
    pad.disable();
    type("D");
    pad.setText("E");
    pad.clear();
    pad.doClr();
    EXPECT_EQ(field.text(), "AB");
    pad.clearAll();
    EXPECT_EQ(field.text(), "");
}

TEST_F(ScratchPadTest, TheBrightnessBarShowsForASecondAfterTheLastStep) {
    pad.doClr();
    display.increaseScreenBrightness();
    EXPECT_EQ(field.text(), '-' + QString(21, u'█') + '+');
    EXPECT_EQ(blanker.alpha(), 0);
    wait(0.8);
    // There are 20 steps from full to lowest, so the extra presses show that one of the 21 blocks
    // stays lit.
    for (int press = 0; press < 25; ++press)
        display.decreaseScreenBrightness();
    // This is 1.6 seconds after the first step but 0.8 after the last, so the bar is still up.
    // Another 0.3 ends it and uncovers CLR.
    wait(0.8);
    EXPECT_EQ(field.text(), "-█" + QString(20, u'░') + '+');
    wait(0.3);
    EXPECT_EQ(field.text(), "     CLR");

    // Initialising again keeps the brightness: 1 of 21 steps gives an alpha of 20/21.
    display.initialise(stage);
    EXPECT_DOUBLE_EQ(blanker.alpha(), 20.0 / 21);
    display.increaseScreenBrightness();
    type("A");
    wait(2);
    EXPECT_EQ(field.text(), "A");
}

TEST_F(ScratchPadTest, TheBrightnessBarCoversTheEntryWithoutTakingIt) {
    type("AB");
    display.decreaseScreenBrightness();
    EXPECT_TRUE(field.text().endsWith("░+"));
    EXPECT_EQ(pad.getText(), "AB");
    // The first CLR takes the bar away and leaves both letters.
    pad.doClr();
    EXPECT_EQ(field.text(), "AB");
    display.increaseScreenBrightness();
    wait(1.1);
    EXPECT_EQ(field.text(), "AB");

    // Opening the panel again shows the entry, unless a drill has written over it.
    pad.initialise(field);
    EXPECT_EQ(field.text(), "AB");
    field.setText("DRILL");
    pad.initialise(field);
    EXPECT_EQ(field.text(), "DRILL");
    // The pad still holds "AB", so typing goes on from there and the drill's text disappears.
    type("C");
    EXPECT_EQ(field.text(), "ABC");
}

TEST_F(ScratchPadTest, APageJudgesNumbers) {
    constexpr McduPage::Limits speed{100, 350, 3, 3};
    // The upper limit itself is allowed. 99 is below 100 as well, but its length is judged first
    // and gives the format message. An accepted number empties the line.
    const std::tuple<const char*, std::optional<double>, const char*> cases[] = {
        {"350", 350, ""},
        {"351", std::nullopt, "ENTRY OUT OF RANGE"},
        {"ABC", std::nullopt, "ENTRY OUT OF RANGE"},
        {"99", std::nullopt, "FORMAT ERROR"},
    };
    for (const auto& [entry, number, shown] : cases) {
        pad.clearAll();
        type(entry);
        EXPECT_EQ(page.validateSingleNumberInput(entry, speed), number);
        EXPECT_EQ(field.text(), shown);
    }
    EXPECT_EQ(page.validateLeftNumberInput("250/300", speed), 250);
    EXPECT_EQ(page.validateRightNumberInput("250/300", speed), 300);
    // An empty side gives no number, and neither does an entry with a second slash.
    EXPECT_FALSE(page.validateLeftNumberInput("/300", speed));
    EXPECT_FALSE(page.validateRightNumberInput("1/300/2", speed));

    // Two digits count as hundreds of feet, so 35 becomes 3500, while 350 and 35000 both name the
    // same flight level.
    for (const auto& [entry, altitude] :
         {std::pair{"35", "3500"}, {"350", "FL350"}, {"3500", "3500"}, {"35000", "FL350"}})
        EXPECT_EQ(McduPage::formatUserAltitudeInput(entry), altitude);
}

TEST_F(ScratchPadTest, APageRefusesKeysThatItHasNoUseFor) {
    display.initialise(stage);
    ASSERT_EQ(display.getPage("holdPage"), &page);
    EXPECT_FALSE(page.visible());
    page.nextPage();
    EXPECT_EQ(field.text(), "NOT ALLOWED");

    page.lsk(McduPage::LSK2);
    // The pointer moves after the refused key, so the position shows that the mark follows it
    // until it disappears.
    stage.pointer().move({40, 50});
    EXPECT_EQ(stage.child("mcIncorrect").pos(), QPointF(40, 50));
    wait(1.6);
    EXPECT_FALSE(stage.child("mcIncorrect").visible());
}

} // namespace
} // namespace a320
