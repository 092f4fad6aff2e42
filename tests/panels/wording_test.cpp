/*
 * Checks the wording of legends on several panels, either by asking the deck for the texts of one
 * control or by gathering every text field of a panel through its nested sprites.
 */
#include "driver/deck.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace a320 {
namespace {

/// Every text of the panel, lit or not, as one list.
QStringList allTexts(const Sprite& sprite) {
    // Walks depth first, so texts come in the order of the children, and fields without text are
    // dropped.
    QStringList texts;
    for (const DisplayObject* child : sprite.children()) {
        if (const auto* field = dynamic_cast<const TextField*>(child))
            texts << field->text();
        else if (const auto* inner = dynamic_cast<const Sprite*>(child))
            texts << allTexts(*inner);
    }
    texts.removeAll({});
    return texts;
}

TEST(Wording, KeysAndAnnunciatorsReadAsOnTheAircraft) {
    const struct {
        const char* panel;
        const char* control;
        const char* legend;
    } cases[] = {
        {"ECAM_SWITCHING", "eng", "ENG"},
        {"ECAM_SWITCHING", "f_ctl", "F/CTL"},
        {"ECAM_SWITCHING", "bleed", "BLEED"},
        {"FCU", "athr", "A/THR"},
        {"FCU", "ap1", "AP1"},
    };
    Deck deck;
    deck.wait(0.1);
    for (const auto& [panel, control, legend] : cases) {
        SCOPED_TRACE(std::string(panel) + "." + control);
        deck.trainer().panelManager.openPanel(panel);
        // Compares the whole list, so a second text on the control fails as well as a wrong one.
        EXPECT_EQ(deck.texts(QString("panel:%1/%2").arg(panel, control)), QStringList{legend});
    }
}

TEST(Wording, McduAnnunciatorsAreWrittenAcross) {
    Deck deck;
    deck.wait(0.1);
    const QStringList texts = allTexts(deck.trainer().panelManager.openPanel("FMGC"));
    for (const char* annunciator : {"FAIL", "FMGC", "MCDU\nMENU", "FM1", "IND", "RDY", "FM2"})
        EXPECT_TRUE(texts.contains(annunciator)) << annunciator;
    // Matches a word set one character to a line, such as "F\nM\n1". "MCDU\nMENU" passes because
    // its lines are longer.
    for (const QString& text : texts)
        EXPECT_FALSE(text.contains(QRegularExpression(R"(^(\w\n)+\w$)"))) << qPrintable(text);
}

} // namespace
} // namespace a320
