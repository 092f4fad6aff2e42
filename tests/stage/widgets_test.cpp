/*
 * Drives input fields, scroll bars and a combo box inside the whole trainer, through the pointer
 * and keys of a Deck. The fixture lets half a second pass before a test adds its widgets under
 * root. The outcome is read back from the widgets and from listeners.
 */
#include "driver/deck.h"
#include "stage/combo_box.h"
#include "stage/scroll_bar.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace a320 {
namespace {

class Widgets : public testing::Test, public QObject {
protected:
    Widgets() { deck.wait(0.5); }

    Deck deck;
    Sprite& root = deck.get<Sprite>("root");
};

TEST_F(Widgets, TypingGoesToTheFocusedFieldAloneAndToTheStageAfterAPressBeside) {
    auto& notes = root.addAt<InputField>({50, 50}, "notes", QSizeF(200, 40), TextFormat{},
                                         InputField::Paragraphs);
    auto& bar = root.addAt<ScrollBar>({250, 50}, "bar", QSizeF(10, 40), Colour{});
    bar.setScrollTarget(notes);
    QString heard;
    // The focused field keeps its keys from the stage, so the typed note must not show up in
    // heard.
    deck.trainer().stage.on(Keyboard::Down, this, [&](const KeyEvent& key) { heard += key.text; });
    notes.on(Input::FocusIn, this, [&] { heard += '['; });
    notes.on(Input::FocusOut, this, [&] { heard += ']'; });

    deck.click("root/notes");
    deck.type("a\nb\nc\nDe");
    deck.key("Backspace");
    // The press beside the field takes its focus away, which adds the "]" before x reaches the
    // stage.
    deck.click("desk/doreve");
    deck.type("x");

    EXPECT_EQ(notes.text(), "a\nb\nc\nD");
    EXPECT_EQ(heard, "[]x");
    // Four lines do not fit in a height of 40, so the field has scrolled.
    EXPECT_GT(bar.value(), 0);
}

TEST_F(Widgets, TheScrollBarOfANoteFollowsTypingToItsEnd) {
    auto& notes = root.addAt<InputField>({50, 50}, "notes", QSizeF(200, 40), TextFormat{},
                                         InputField::Paragraphs);
    auto& bar = root.addAt<ScrollBar>({250, 50}, "bar", QSizeF(10, 40), Colour{});
    bar.setScrollTarget(notes);
    deck.click("root/notes");
    for (int word = 0; word < 60; ++word) {
        deck.type("word ");
        // The first lag stops the loop and names its word. Both values may be 0 until the text
        // overflows, hence the check of maximum() afterwards.
        ASSERT_EQ(bar.value(), bar.maximum()) << "after word " << word;
    }
    EXPECT_GT(bar.maximum(), 3);
}

TEST_F(Widgets, AComboBoxIsPickedFromWithThePointer) {
    auto& box = root.addAt<ComboBox>({50, 50}, "box", QSizeF(200, 24), TextFormat{});
    box.setItems({"APU", "BLEED", "COND"});
    QString picked;
    box.on(Input::Changed, this, [&] { picked = box.selectedLabel(); });
    deck.click("root/box");
    deck.moveBy({0, 36});
    deck.moveBy({0, 1});
    // The click opened the list; a separate press and release, after the moves, picks the row.
    deck.down();
    deck.up();
    EXPECT_EQ(picked, "BLEED");
}

} // namespace
} // namespace a320
