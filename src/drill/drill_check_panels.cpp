/*
 * Judges whether what a drill asks of a panel control or screen object can work there, and words
 * each problem as text. rowsNamed() and screenObject() find the object by binding copies of table
 * rows, so the tables keep their own bindings. The static checks then choose their rules by the
 * control's dynamic type, where the first type that matches decides, and an empty optional means
 * there is nothing to report. Panel copies are added to one hidden holder sprite and cached by
 * panel type until clear(), so objects found in them should not be kept past that call.
 */
#include "drill/drill_check_panels.h"

#include "controls/fire_push_button.h"
#include "controls/lever.h"
#include "controls/rotary_selector.h"
#include "controls/switches.h"
#include "controls/thrust_lever.h"
#include "displays/display_manager.h"
#include "displays/screen_commands.h"
#include "mapping/binding.h"
#include "mapping/kvo_trainer_controller.h"
#include "mapping/object_commands.h"
#include "panels/panel_manager.h"
#include "stage/text_field.h"

namespace a320 {
namespace {

// A range of one value reads as that number: range(1, 1) gives "1", range(0, 3) gives "0 to 3".
QString range(int first, int last) {
    return first == last ? QString::number(first)
                         : QString("%1 to %2").arg(QString::number(first), QString::number(last));
}

/// What is wrong with a whole number from `first` to `last`.
std::optional<QString> wholeNumberProblem(const QString& position, int first, int last,
                                          const QString& control) {
    const double wanted = toNumber(position);
    const QString takes = control + " takes " + range(first, last);
    // This test has to come first: NaN differs from its own floor, so text that is no number would
    // otherwise be reported as lying between two positions.
    if (std::isnan(wanted))
        return '"' + position + "\" is no number: " + takes;
    // With first 1 and last 4, "2.5" is reported here, "5" by the next test, and "3" passes both.
    if (wanted != std::floor(wanted))
        return '"' + position + "\" lies between two positions: " + takes;
    if (wanted < first || wanted > last)
        return '"' + position + "\" is no position: " + takes;
    return std::nullopt;
}

std::optional<PanelCheck::PositionProblem> leverProblem(const DisplayObject& control,
                                                        const QString& position) {
    const auto detents = leverDetents(control);
    // A control without detents is no lever and gets no finding. The comparison respects case, so
    // the position must already be in upper case.
    if (!detents || detents->contains(position))
        return std::nullopt;
    const bool thrust = dynamic_cast<const ThrustLever*>(&control);
    // Only a thrust lever may also stand at a number. An empty position is kept out of this test
    // so that it reaches the message about a missing one.
    if (thrust && !position.isEmpty() && !std::isnan(toNumber(position)))
        return std::nullopt;
    const QString takes = "the lever takes " + detents->join(", ") +
                          (thrust ? QString(", or between CLB and IDLE a percentage") : QString());
    if (position.isEmpty())
        return PanelCheck::PositionProblem{
            "is missing, and the lever always stands at a detent: write position=\"" +
            detents->front() + "\"; " + takes};
    return PanelCheck::PositionProblem{'"' + position + "\" is no detent: " + takes};
}

} // namespace

// Matching rows are copied out before anything is bound, so the writes to sceneData.object below
// reach the copies and not the table.
std::vector<MappingRow> PanelCheck::rowsNamed(const QString& panelId, const QString& name) {
    std::vector<MappingRow> rows;
    MappingEntry* entry = context_.tables.PANEL_OBJECT_MAPPING.find(panelId);
    if (!entry)
        return rows;
    for (const MappingRow& row : entry->elements)
        if (row.xmlData.name == name)
            rows.push_back(row);
    // Returning here avoids building a panel copy for a name that no row has.
    if (rows.empty())
        return rows;
    // The copy is chosen by the entry's type, not by panelId, so entries of the same type share
    // one copy.
    if (const Sprite* panel = picture(entry->type)) {
        // The copy's controls stand in for the live ones, which may not have been made yet.
        for (MappingRow& row : rows)
            row.sceneData.object = nullptr;
        bindChildRows(rows, *panel, context_.controller.doreveType());
    }
    return rows;
}

const DisplayObject* PanelCheck::screenObject(const QString& entryKey, const QString& name) const {
    MappingEntry* entry = context_.tables.SCREEN_OBJECT_MAPPING.find(entryKey);
    const MappingRow* row = entry ? findRow(entry->elements, name) : nullptr;
    if (!row || entry->type.isEmpty())
        return nullptr;
    // A row that is already bound answers with its own object; only an unbound one is looked up in
    // the display.
    if (row->bound())
        return row->object();
    const Display* display = context_.displays.find(entry->type);
    if (!display)
        return nullptr;
    // Binding writes into the rows it is given, so a one-row copy takes the result and the table's
    // row stays unbound.
    std::vector<MappingRow> copy{*row};
    bindScreenRows(copy, *display, context_.controller.doreveType());
    return copy.front().object();
}

namespace {

// Case matters for the value: "On" is reported. The parameter arrives in upper case and is lowered
// so that the message shows it as system-set="On".
std::optional<QString> onOrOff(const QString& parameter, const QString& value) {
    if (value == u"on" || value == u"off")
        return std::nullopt;
    return parameter.toLower() + "=\"" + value +
           "\" is neither on nor off, in lower case: it sets off";
}

/// What a user-set text does on a control that takes a text.
std::optional<QString> userTextProblem(const DisplayObject& control, const QString& value) {
    const QString said = "user-set=\"" + value + "\" ";
    if (const auto detents = leverDetents(control)) {
        const bool thrust = dynamic_cast<const ThrustLever*>(&control);
        // The value arrives as the drill writes it, so it is raised to upper case here before it
        // is compared with the detents.
        if (detents->contains(value.toUpper()) || (thrust && !std::isnan(toNumber(value))))
            return std::nullopt;
        return said + "is no detent, and leaves the lever where it is: the lever takes " +
               detents->join(", ");
    }
    // It is released, or pushed in, whatever its frames.
    if (dynamic_cast<const FirePushButton*>(&control)) {
        if (QStringList{"on", "off", "true", "false"}.contains(value))
            return std::nullopt;
        return said + "is neither on nor off, in lower case: it pushes the button in";
    }
    if (const auto* toggle = dynamic_cast<const MultiPositionSwitch*>(&control)) {
        // A user-set names the switch's position by label, whereas positionProblem() takes a frame
        // number.
        if (toggle->frameNamed(value))
            return std::nullopt;
        return said + "is no position, and leaves the switch where it is: it takes " +
               toggle->labels().join(", ");
    }
    if (dynamic_cast<const ParkBrakeHandle*>(&control) && value.toUpper() == u"ON")
        return std::nullopt;
    // Knob positions count from 0: with five of them, "4" passes and "5" is reported.
    if (const auto* knob = dynamic_cast<const AngularRotarySelector*>(&control))
        if (const auto problem =
                wholeNumberProblem(value, 0, knob->positionCount() - 1, "the knob"))
            return said + *problem;
    return std::nullopt;
}

} // namespace

// Parameter names are compared in upper case, and a name not handled below yields no finding.
std::optional<QString> PanelCheck::parameterProblem(const DisplayObject& control,
                                                    const QString& parameter,
                                                    const QString& value) {
    if (parameter == u"SYSTEM-SET" || parameter == u"SYSTEM-RESPONSE") {
        if (!showsSystemState(control))
            return "it takes no " + parameter.toLower() + ": it has no light for it";
        return onOrOff(parameter, value);
    }
    if (parameter == u"USER-SET") {
        // This comes before the text interface, so a control that has both is held to on and off.
        if (dynamic_cast<const IFlagUserCommand*>(&control))
            return onOrOff(parameter, value);
        // A control that takes none is passed over, as some bundled drills ask of buttons that
        // only the trainee works.
        if (!dynamic_cast<const ITextUserCommand*>(&control))
            return std::nullopt;
        // Asked before the value is looked at, because no value would turn such a knob.
        if (!takesTextUserSet(control))
            return "user-set=\"" + value +
                   "\" does nothing: the knob has no scale, and only turns under the hand";
        return userTextProblem(control, value);
    }
    if (parameter == u"SOUND" && !dynamic_cast<const ISystemSound*>(&control))
        return QString("it takes no sound: only the attention getters sound");
    return std::nullopt;
}

QStringList PanelCheck::commandsOf(const DisplayObject& object) {
    return objectCommands(object) << "visible"
                                  << "colour";
}

// A failed attempt is cached as null too, so a panel that cannot be made is tried once and not
// again until clear().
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

// The map holds plain pointers to the copies added to the holder, so both go together; entries
// left behind would be handed out by picture() later.
void PanelCheck::clear() {
    pictures_.clear();
    holder_.reset();
}

// A control that is none of the types tested here ends in leverProblem(), which passes whatever
// has no detents.
std::optional<PanelCheck::PositionProblem> PanelCheck::positionProblem(const DisplayObject& control,
                                                                       const QString& position) {
    // Wraps a plain text and leaves `never` at its default of true.
    const auto asNever = [](std::optional<QString> text) -> std::optional<PositionProblem> {
        if (!text)
            return std::nullopt;
        return PositionProblem{*text};
    };
    if (const auto* knob = dynamic_cast<const AngularRotarySelector*>(&control)) {
        const int last = knob->positionCount() - 1;
        // A blank position is caught before the number check because it does count, though only
        // with the knob at 0; hence `never` is false.
        if (position.trimmed().isEmpty())
            return PositionProblem{QString("is missing, which is read as 0: the key counts only "
                                           "with the knob at 0; write position=\"N\", N from 0 "
                                           "to %1")
                                       .arg(last),
                                   false};
        return asNever(wholeNumberProblem(position, 0, last, "the knob"));
    }
    // Switch positions are frames and count from 1, unlike the knob's: a switch of three frames
    // takes 1 to 3, and "0" is reported.
    if (const auto* toggle = dynamic_cast<const MultiPositionSwitch*>(&control))
        return asNever(wholeNumberProblem(position, 1, toggle->totalFrames(), "the switch"));
    if (dynamic_cast<const ContinuousRotarySelector*>(&control) && std::isnan(toNumber(position)))
        return PositionProblem{'"' + position + "\" is no number: the knob turns through numbers"};
    return leverProblem(control, position);
}

} // namespace a320
