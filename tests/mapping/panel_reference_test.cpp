#include "controls/guards.h"
#include "controls/rotary_selector.h"
#include "drill/control_access.h"
#include "mapping/name_tables.h"
#include "mapping/tables/panel_table.h"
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

/// Whether the object answers the trainee's actions with one that can end a key's action: a
/// guard opens only for the control below it, which the key names instead.
bool takesActions(const DisplayObject& object) {
    if (dynamic_cast<const SwitchGuard*>(&object))
        return false;
    const auto* control = dynamic_cast<const PanelControl*>(&object);
    return control ? control->interactive() : object.takesPointer();
}

// The table tells authors, and the check of a drill as it loads, on which controls a key can
// count. It has to agree with the controls that the panels set up, in every variant.
TEST(PanelReference, KnowsTheControlsOnWhichNoKeyCanCount) {
    EXPECT_FALSE(actionCanCount("ADIRS", "nonesuch", AircraftVariant::EISII));
    EXPECT_FALSE(actionCanCount("NONESUCH", "ir1", AircraftVariant::EISII));
    for (const AircraftVariant variant : allVariants) {
        Deck deck({.variant = variant});
        awaitDrill(deck);
        reference::sight(deck);
        for (auto& [panel, entry] : deck.trainer().nameTables.PANEL_OBJECT_MAPPING.entries())
            for (const MappingRow& row : entry.elements)
                EXPECT_EQ(actionCanCount(panel, row.xmlData.name, variant),
                          row.bound() && takesActions(*row.object()))
                    << qPrintable(panel + '.' + row.xmlData.name);
    }
}

/// Holds the knob turning, in the half of it that `side` picks, until it has stopped.
void holdTurning(Deck& deck, const ContinuousRotarySelector& knob, double side) {
    const QRectF bounds = knob.stageBounds();
    deck.moveTo(bounds.topLeft() + QPointF(bounds.width() * side, bounds.height() * side));
    deck.down();
    // Until a second goes by without a step, and at most for a minute.
    for (int halves = 0, still = 0; still < 2 && halves < 120; ++halves) {
        const double before = knob.position();
        deck.wait(0.5);
        const bool stepped = knob.position() != before && !std::isnan(knob.position());
        still = stepped ? 0 : still + 1;
    }
    deck.up();
}

// The trainee turns a knob by its steps, and each one is judged as it happens, so every position
// between the ends that the reference gives has to be met by one of the steps on the way.
TEST(PanelReference, EveryPositionOfAKnobIsMetOnTheWayAcross) {
    Deck deck;
    awaitDrill(deck);
    reference::sight(deck);
    for (auto& [panel, entry] : deck.trainer().nameTables.PANEL_OBJECT_MAPPING.entries()) {
        for (const MappingRow& row : entry.elements) {
            auto* knob = dynamic_cast<ContinuousRotarySelector*>(row.object());
            if (!knob ||
                row.xmlData.property.value(0) != ControllablePanelObjectMapping::STATE_ACHIEVED)
                continue;
            const QString where = panel + '.' + row.xmlData.name;
            QStringList positions = listedPositions(row);
            ASSERT_FALSE(positions.isEmpty()) << qPrintable(where);
            const double lowest = positions.front().toDouble();
            const double highest = positions.back().toDouble();
            deck.open(panel);
            knob->setAccessible(true);
            std::set<double> met;
            QObject watch;
            // A key's window is narrower than a hundred, which is the part of the range looked at.
            knob->on(RotarySelector::ON_ROTATION, &watch, [&] {
                const double value = knob->position();
                for (double position = std::max(lowest, std::floor(value) - 100);
                     position <= std::min(highest, value); ++position)
                    if (ControlAccess::isAt(*knob, QString::number(position)))
                        met.insert(position);
            });
            // Down, up and down again, so that both ends are arrived at.
            for (const double side : {0.2, 0.8, 0.2})
                holdTurning(deck, *knob, side);
            knob->setAccessible(false);
            QStringList missed;
            for (double position = lowest; position <= highest; ++position)
                if (!met.contains(position))
                    missed << QString::number(position);
            EXPECT_EQ(missed.size(), 0)
                << qPrintable(where) << " misses " << qPrintable(missed.mid(0, 5).join(", "));
        }
    }
}

} // namespace
} // namespace a320
