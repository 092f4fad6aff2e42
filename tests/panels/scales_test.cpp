/*
 * Checks where the printed scales of two panels stand, by comparing the vertical centres of text
 * fields on the stage. A panel has to be opened before its texts are looked up. One test places
 * single numbers against the legends around them, and the other reads whole columns of numbers and
 * checks their order and spacing.
 */
#include "driver/deck.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace a320 {
namespace {

class Scales : public testing::Test {
protected:
    Scales() { deck.wait(0.1); }

    double levelOf(const QString& panel, const QString& text) {
        return deck.find(QString("panel:%1/text=%2").arg(panel, text)).stageBounds().center().y();
    }

    /// The numbers that stand in a column of the panel, from top to bottom, with their levels.
    std::vector<std::pair<QString, double>> column(const Panel& panel, double x) {
        // Searches exactly two levels down: text fields that are direct children of the panel's
        // own sprites. Texts such as "CL" or "1/4" fail toInt and are left out, as is a number
        // whose centre is 8 or more away from x.
        std::vector<std::pair<QString, double>> numbers;
        for (const DisplayObject* child : panel.children())
            if (const auto* face = dynamic_cast<const Sprite*>(child))
                for (const DisplayObject* part : face->children())
                    if (const auto* field = dynamic_cast<const TextField*>(part)) {
                        const QPointF centre = field->stageBounds().center();
                        bool number = false;
                        field->text().toInt(&number);
                        if (number && std::abs(centre.x() - x) < 8)
                            numbers.emplace_back(field->text(), centre.y());
                    }
        std::ranges::sort(numbers, {}, [](const auto& number) { return number.second; });
        return numbers;
    }

    Deck deck;
};

TEST_F(Scales, NumbersStandAtTheDetentsTheyName) {
    const struct {
        const char* panel;
        const char* number;
        const char* from;
        const char* to;
        // Fraction of the way from one legend to the other. With legends at levels 100 and 200, a
        // share of 0.5 expects 150; a share of 0 expects the level of the first legend itself.
        double share;
    } cases[] = {
        {"THRUST_LEVERS", "45", "TO\nGA", "TO\nGA", 0},
        {"THRUST_LEVERS", "35", "FLX\nMCT", "FLX\nMCT", 0},
        {"THRUST_LEVERS", "25", "CL", "CL", 0},
        {"SPEED_BRAKES", "1/4", "RET", "1/2", 0.5},
        {"SPEED_BRAKES", "3/4", "1/2", "FULL", 0.5},
    };
    for (const auto& [panel, number, from, to, share] : cases) {
        SCOPED_TRACE(std::string(panel) + " " + number);
        deck.trainer().panelManager.openPanel(panel);
        const double expected =
            levelOf(panel, from) + share * (levelOf(panel, to) - levelOf(panel, from));
        EXPECT_NEAR(levelOf(panel, number), expected, 1.5);
    }
}

TEST_F(Scales, PitchTrimRunsFromFourDownToTwelveUpEvenly) {
    const Panel& panel = deck.trainer().panelManager.openPanel("THRUST_LEVERS");
    const double middle = deck.find("panel:THRUST_LEVERS/text=CL").stageBounds().center().x();
    for (const double side : {-1.0, 1.0}) {
        SCOPED_TRACE(side);
        const double dn = deck.find("panel:THRUST_LEVERS/text=DN").stageBounds().center().y();
        // The same scale is expected 111 to the left and to the right of the CL legend.
        const auto numbers = column(panel, middle + side * 111);
        QStringList texts;
        for (const auto& [text, level] : numbers)
            texts << text;
        EXPECT_EQ(texts, QStringList({"4", "2", "0", "2", "4", "6", "8", "10", "12"}));
        // A wrong list of texts does not end the test, so this guards the indexing below and
        // leaves at least one gap to compare with the first.
        ASSERT_GE(numbers.size(), 3U);
        EXPECT_GT(numbers.front().second, dn);
        const double pitch = numbers[1].second - numbers[0].second;
        for (std::size_t index = 1; index < numbers.size(); ++index)
            EXPECT_NEAR(numbers[index].second - numbers[index - 1].second, pitch, 0.5);
    }
}

} // namespace
} // namespace a320
