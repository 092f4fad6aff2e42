/*
 * Checks for each aircraft variant that the rows of the screen, MCDU and panel tables bind exactly
 * where they apply. Each test first triggers the binding the way its table needs, then lets the
 * fixture compare every row's state with the variants it is meant for. Mismatches gather in one
 * list, which must be empty at the end.
 */
#include "drill/mcdu_link.h"
#include "drill/screen_rows.h"
#include "support/drill_deck.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace a320 {
namespace {

class EveryRow : public testing::TestWithParam<AircraftVariant> {
protected:
    /// Notes the rows of this variant that found no object, and those of another that found one.
    void check(const QString& key, const std::vector<MappingRow>& rows) {
        // The comparison works both ways: a row that applies but found nothing is noted, and so is
        // a row for another variant that found an object.
        for (const MappingRow& row : rows)
            if (row.bound() != row.appliesTo(variantName(GetParam())))
                wrong << key + '.' + row.xmlData.name;
    }

    // The deck must stay declared before the runners, because the reference below is taken from it
    // when the fixture is built.
    DrillDeck deck{{}, {.variant = GetParam()}};
    DrillRunners& runners = deck.trainer().drillRunners;
    QStringList wrong;
};

TEST_P(EveryRow, OfTheScreenTableFindsItsObject) {
    for (auto& [key, entry] : runners.context.tables.SCREEN_OBJECT_MAPPING.entries()) {
        // The rows of FMGC are bound through the MCDU and have a test of their own.
        if (key == "ACSTATUS" || key == "FMGC")
            continue;
        initialiseScreenObjectData(runners.context, entry);
        check(key, entry.elements);
    }
    EXPECT_EQ(wrong.join(' '), QString());
}

TEST_P(EveryRow, OfTheMcduFindsItsField) {
    const ScreenElements scratchPad{
        XmlDrillScreenElement(XmlElement::parse(R"(<element name="scratchPad"/>)"))};
    const auto& rows = runners.context.tables.SCREEN_OBJECT_MAPPING.find("FMGC")->elements;
    for (const MappingRow& row : rows) {
        const QString page = row.isPage() ? row.xmlData.name : QString();
        // Handling one plain element is enough to have the page's rows bound, so it is repeated
        // for each page. A row that is not a page is handled under an empty page name.
        runners.context.mcdu->fmgcDrillElementHandler(page, scratchPad, nullptr, false);
        check(page, row.elements);
    }
    // The top rows come last, after the loop has handled each of them.
    check("FMGC", rows);
    EXPECT_EQ(wrong.join(' '), QString());
}

TEST_P(EveryRow, OfThePanelTableFindsItsControl) {
    for (auto& [key, entry] : runners.context.tables.PANEL_OBJECT_MAPPING.entries()) {
        if (entry.elements.empty())
            continue;
        // Asking for the first control is enough to bind the rows of the whole panel, which are
        // then checked together.
        runners.panelCommands.controlsNamed(key, entry.elements.front().xmlData.name);
        check(key, entry.elements);
    }
    // An EFIS panel has no such knob.
    wrong.removeOne("CAPT_EFIS.pack_flow");
    // Taking a name out does nothing if it is not in the list, so these exceptions are allowed but
    // not required.
    wrong.removeOne("FO_EFIS.pack_flow");
    // Only the IAE engines have the N1 MODE push-buttons, and the ENG panel is drawn to match.
    if (GetParam() != AircraftVariant::EISI) {
        wrong.removeOne("ENG.n1_mode1");
        wrong.removeOne("ENG.n1_mode2");
    }
    EXPECT_EQ(wrong.join(' '), QString());
}

INSTANTIATE_TEST_SUITE_P(Variants, EveryRow, testing::ValuesIn(allVariants),
                         [](const auto& test) { return variantName(test.param).toStdString(); });

} // namespace
} // namespace a320
