#include "drill/drill_check_panels.h"

#include "controls/lever.h"
#include "controls/rotary_selector.h"
#include "controls/switches.h"
#include "mapping/binding.h"
#include "mapping/kvo_trainer_controller.h"
#include "panels/panel_manager.h"

namespace a320 {
namespace {

QString range(int first, int last) {
    return first == last ? QString::number(first)
                         : QString("%1 to %2").arg(QString::number(first), QString::number(last));
}

/// What is wrong with a whole number from `first` to `last`.
std::optional<QString> wholeNumberProblem(const QString& position, int first, int last,
                                          const QString& control) {
    const double wanted = toNumber(position);
    const QString takes = control + " takes " + range(first, last);
    if (std::isnan(wanted))
        return '"' + position + "\" is no number: " + takes;
    if (wanted != std::floor(wanted))
        return '"' + position + "\" lies between two positions: " + takes;
    if (wanted < first || wanted > last)
        return '"' + position + "\" is no position: " + takes;
    return std::nullopt;
}

} // namespace

std::vector<MappingRow> PanelCheck::rowsNamed(const QString& panelId, const QString& name) {
    std::vector<MappingRow> rows;
    MappingEntry* entry = context_.tables.PANEL_OBJECT_MAPPING.find(panelId);
    if (!entry)
        return rows;
    for (const MappingRow& row : entry->elements)
        if (row.xmlData.name == name)
            rows.push_back(row);
    if (rows.empty())
        return rows;
    if (const Sprite* panel = picture(entry->type)) {
        // The copy's controls stand in for the live ones, which may not have been made yet.
        for (MappingRow& row : rows)
            row.sceneData.object = nullptr;
        bindChildRows(rows, *panel, context_.controller.doreveType());
    }
    return rows;
}

const Sprite* PanelCheck::picture(const QString& panelId) {
    if (const auto found = pictures_.find(panelId); found != pictures_.end())
        return found->second;
    if (!holder_) {
        holder_ = std::make_unique<Sprite>();
        holder_->hide();
    }
    const Sprite* made = nullptr;
    try {
        made = &context_.panels.addPicture(*holder_, panelId);
    } catch (const std::exception&) {
        // A panel that cannot be made is the panel table's fault, not the drill's.
    }
    pictures_.emplace(panelId, made);
    return made;
}

void PanelCheck::clear() {
    pictures_.clear();
    holder_.reset();
}

std::optional<QString> PanelCheck::positionProblem(const DisplayObject& control,
                                                   const QString& position) {
    if (const auto* knob = dynamic_cast<const AngularRotarySelector*>(&control))
        return wholeNumberProblem(position, 0, knob->positionCount() - 1, "the knob");
    if (const auto* toggle = dynamic_cast<const MultiPositionSwitch*>(&control))
        return wholeNumberProblem(position, 1, toggle->totalFrames(), "the switch");
    if (dynamic_cast<const ContinuousRotarySelector*>(&control) && std::isnan(toNumber(position)))
        return '"' + position + "\" is no number: the knob turns through numbers";
    return std::nullopt;
}

} // namespace a320
