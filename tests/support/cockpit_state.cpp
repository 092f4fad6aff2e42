/*
 * Turns the cockpit into lines of text, so that two moments can be compared. cockpitState() walks
 * the display table and then the panel table, has their objects bound, and describes the bound
 * ones through addRows() and describeState(). differences() pairs the lines of two such lists by
 * position.
 */
#include "support/cockpit_state.h"

#include "controls/control_contract.h"
#include "drill/screen_rows.h"
#include "driver/inspection.h"

namespace a320 {
namespace {

QString describeState(DisplayObject& object) {
    QStringList state = visibleTexts(object);
    state << (object.visible() ? "visible" : "hidden");
    // These casts are independent of one another, so an object that fits several adds a part for
    // each.
    if (const auto* clip = dynamic_cast<const Clip*>(&object))
        state << "frame " + QString::number(clip->currentFrame());
    if (const auto* lever = dynamic_cast<const ITextPosition*>(&object))
        state << "at " + lever->position();
    if (const auto* selector = dynamic_cast<const INumericPosition*>(&object))
        state << "at " + toText(selector->position());
    // A button's state shows only in the colours of its legends.
    if (const auto* button = dynamic_cast<const IEcamCondition*>(&object))
        for (const auto* part : dynamic_cast<const Sprite&>(*button).children())
            if (const auto* legend = dynamic_cast<const TextField*>(part))
                state << QString::number(legend->colour(), 16);
    return state.join(' ');
}

void addRows(QStringList& lines, const QString& key, const MappingEntry& entry) {
    for (const MappingRow& row : entry.elements)
        if (row.bound() && !row.xmlData.name.startsWith("CLOCK_"))
            lines << key + '.' + row.xmlData.name + ": " + describeState(*row.object());
}

} // namespace

QStringList cockpitState(Deck& deck) {
    DrillRunners& runners = deck.trainer().drillRunners;
    NameTables& tables = deck.trainer().nameTables;
    QStringList lines;
    for (auto& [key, entry] : tables.SCREEN_OBJECT_MAPPING.entries()) {
        if (displayEntry(runners.context, key)) {
            // Has to come before addRows(), which skips rows that are not bound.
            initialiseScreenObjectData(runners.context, entry);
            addRows(lines, key, entry);
        }
    }
    for (auto& [key, entry] : tables.PANEL_OBJECT_MAPPING.entries()) {
        if (!entry.elements.empty() && key != PanelManager::FMGC) {
            // Called for its effect alone: asking for one control makes and binds the panel.
            runners.panelCommands.controlsNamed(key, entry.elements.front().xmlData.name);
            addRows(lines, key, entry);
        }
    }
    return lines;
}

QStringList differences(const QStringList& before, const QStringList& after) {
    QStringList changed;
    // value() gives an empty text past the end: "a", "b" against "a", "c", "d" gives "b -> c" and
    // " -> d". A line inserted early on would shift all later pairs.
    for (qsizetype i = 0; i < std::max(before.size(), after.size()); ++i)
        if (before.value(i) != after.value(i))
            changed << before.value(i) + " -> " + after.value(i);
    return changed;
}

} // namespace a320
