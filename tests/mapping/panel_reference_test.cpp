#include "drill/control_access.h"
#include "mapping/name_tables.h"
#include "reference/describe.h"
#include "reference/sighting.h"
#include "support/drill_deck.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace a320 {
namespace {

/// The positions that the panels' reference offers for a key on the row, as written there.
QStringList listedPositions(const MappingRow& row) {
    QStringList positions;
    const QRegularExpression code("`([^`]+)`");
    for (const auto& match : code.globalMatch(reference::positionsOf(*row.object(), row)))
        positions << match.captured(1);
    return positions;
}

// An author writes a key's position from the reference, so each position that it lists has to be
// one where the control can stand and count, and the one after the last must not be.
TEST(PanelReference, ListsThePositionsWhereAKeyCounts) {
    for (const AircraftVariant variant : allVariants) {
        Deck deck({.variant = variant});
        awaitDrill(deck);
        reference::sight(deck);
        for (auto& [panel, entry] : deck.trainer().nameTables.PANEL_OBJECT_MAPPING.entries()) {
            for (const MappingRow& row : entry.elements) {
                if (!row.bound() ||
                    row.xmlData.property.value(0) != ControllablePanelObjectMapping::STATE_ACHIEVED)
                    continue;
                DisplayObject& control = *row.object();
                const QString where = panel + '.' + row.xmlData.name;
                const QStringList positions = listedPositions(row);
                for (const QString& position : positions) {
                    ControlAccess::setUserState(control, position);
                    deck.wait(0.5);
                    EXPECT_TRUE(ControlAccess::isAt(control, position.toUpper()))
                        << qPrintable(where) << " at " << qPrintable(position);
                }
                bool numbered = !positions.isEmpty();
                double last = 0;
                for (const QString& position : positions) {
                    bool number = false;
                    last = std::max(last, position.toDouble(&number));
                    numbered = numbered && number;
                }
                if (!numbered)
                    continue;
                const QString beyond = QString::number(last + 1);
                ControlAccess::setUserState(control, beyond);
                deck.wait(0.5);
                EXPECT_FALSE(ControlAccess::isAt(control, beyond))
                    << qPrintable(where) << " at " << qPrintable(beyond);
            }
        }
    }
}

} // namespace
} // namespace a320
