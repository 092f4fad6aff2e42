/*
 * Builds one drill that touches every control and every screen element in the name tables, fills
 * nearly all attributes with the same odd value, and checks that the drill still reaches its
 * second step. The elements come from the tables, so new rows are covered without a change here.
 */
#include "support/drill_deck.h"

#include <gtest/gtest.h>

namespace a320 {
namespace {

// Gives each element eleven commands, one for each word, all with the same value in every
// attribute.
QString commandsToEveryScreenRow(NameTables& tables, const QString& value) {
    const QStringList words{"pulsing",       "gotoFrame",    "pointerPosition",  "position",
                            "gotoAndPlay",   "text",         "colour",           "addColourText",
                            "amberPosition", "altiPosition", "complex-animation"};
    // Holds the end of the element tag too, so the loop below only has to write the part up to the
    // property.
    const QString attributes =
        QString(R"( value="%1" time="%1" wait="%1" ease="%1" font="%1" color="%1"/>)").arg(value);
    QString text;
    for (const auto& [key, entry] : tables.SCREEN_OBJECT_MAPPING.entries()) {
        text += QString(R"(<screen name="%1" gotoFrame="%2">)").arg(key, value);
        for (const MappingRow& row : entry.elements)
            for (const QString& word : words)
                text += R"(<element name=")" + row.xmlData.name + R"(" property=")" + word + '"' +
                        attributes;
        text += "</screen>";
    }
    return text;
}

QString stepWithEveryControl(NameTables& tables, const QString& value) {
    const QString use = R"(<panel element="%1.%2" user-set="%3" system-set="%3" sound="%3"/>
                           <key action="%1.%2" position="%3" system-response="%3"/>)";
    // The delay is the one timing value kept fixed, at 0.1 seconds, so that the step can end
    // whatever the other attributes hold.
    QString text = QString(R"(<drill step="%1" delay="0.1" videoDelay="%1" parallel1="true">
                              <info_box type="1" gotoFrame="%1"/>)")
                       .arg(value);
    for (const auto& [key, entry] : tables.PANEL_OBJECT_MAPPING.entries())
        for (const MappingRow& row : entry.elements)
            text += use.arg(key, row.xmlData.name, value);
    return text + "</drill>";
}

// Most of what this could find shows only in the sanitizers' build.
TEST(WildDrill, RunsToItsEndWhateverItsValues) {
    NameTables tables;
    for (const QString value : {"", "NaN", "-1e300", "1e300"}) {
        DrillDeck deck({.steps = stepWithEveryControl(tables, value) + R"(<drill step="1"/>)",
                        .defaultPhase = commandsToEveryScreenRow(tables, value)});
        // Twice the first step's delay, enough to reach step 1.
        deck.wait(0.2);
        // The image is dropped; taking it makes the window paint, which is otherwise switched off.
        deck.picture();
        EXPECT_TRUE(deck.find("desk").shown());
        EXPECT_EQ(deck.step(), 1);
    }
}

} // namespace
} // namespace a320
