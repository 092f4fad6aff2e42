/*
 * Turns live display objects and their mapping rows into the short texts of a reference's table
 * cells. Most functions find out what an object is by dynamic_cast and ask it for its labels,
 * limits or positions, so the text follows the running controls and not a separate list. An empty
 * string means that there is nothing to say. The Markdown helpers quote the names, and the
 * functions keep no state.
 */
#include "reference/describe.h"

#include "controls/fire_push_button.h"
#include "controls/guards.h"
#include "controls/lever.h"
#include "controls/panel_readouts.h"
#include "controls/rotary_selector.h"
#include "controls/thrust_lever.h"
#include "displays/display_classes.h"
#include "displays/lcd_display.h"
#include "displays/screen_commands.h"
#include "mapping/mapping_row.h"
#include "mapping/name_tables.h"
#include "mapping/object_commands.h"
#include "reference/markdown.h"

#include <cxxabi.h>

namespace a320::reference {
namespace {

// The first label that sits on this frame, or the frame's number when none does.
QString frameText(const Clip& clip, int frame) {
    for (const QString& label : clip.labels())
        if (clip.frameNamed(label) == frame)
            return label;
    return QString::number(frame);
}

/// Every frame's number, with its label.
QString frameNumbers(const Clip& clip) {
    QStringList frames;
    // Frames count from 1. A clip of two frames with only the first labelled OFF gives "`1` (OFF),
    // `2` (2)".
    for (int frame = 1; frame <= clip.totalFrames(); ++frame)
        frames << QString("`%1` (%2)").arg(frame).arg(frameText(clip, frame));
    return frames.join(", ");
}

} // namespace

QString kindOf(const DisplayObject& object) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter. On failure
    // it returns null and the raw type name is used below.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, &status), &std::free);
    QString kind = QString::fromLatin1(status == 0 ? name.get() : typeid(object).name());
    kind.remove("a320::");
    kind.remove("(anonymous namespace)::");
    // Works only after the namespaces are gone, as the prefix must come first. "Symbol<Lamp, 3>"
    // loses its 7 leading characters and then all from the comma on, leaving "Lamp".
    if (kind.startsWith("Symbol<"))
        kind = kind.mid(7).section(',', 0, 0);
    return kind;
}

QString framesOf(const DisplayObject& object) {
    const auto* clip = dynamic_cast<const Clip*>(&object);
    // A single frame offers no choice, so such a clip is treated like an object that is no clip.
    if (!clip || clip->totalFrames() < 2)
        return {};
    const QStringList labels = clip->labels();
    // As many labels as frames is taken to mean that each frame has its own, so the numbers are
    // left out.
    if (labels.size() == clip->totalFrames())
        return codes(labels);
    QStringList labelled;
    // The label comes from this very clip, so the lookup has a value to dereference.
    for (const QString& label : labels)
        labelled << QString("%1 (%2)").arg(code(label)).arg(*clip->frameNamed(label));
    const QString count = QString("%1 frames").arg(clip->totalFrames());
    return labelled.isEmpty() ? count : count + ": " + labelled.join(", ");
}

QString commandsOf(const DisplayObject& object) {
    return objectCommands(object).join(' ');
}

/// A sprung control leaves the position it was pushed to when let go, so both count.
QString springNote(bool sprung) {
    return sprung ? "; it springs back when let go, so a key counts at the release both at the "
                    "position it was pushed to and at its rest"
                  : QString();
}

// Goes from the row's demand to the control's kind, and the first match decides. The order
// matters: a row that does not ask for an achieved state accepts any action, whatever the control
// is.
QString positionsOf(const DisplayObject& control, const MappingRow& row) {
    if (row.xmlData.property.value(0) != ControllablePanelObjectMapping::STATE_ACHIEVED)
        return "any action";
    if (const auto detents = leverDetents(control)) {
        const QString listed = codes(*detents);
        return dynamic_cast<const ThrustLever*>(&control)
                   ? listed + ", or between CLB and IDLE a percentage"
                   : listed;
    }
    if (const auto* knob = dynamic_cast<const ContinuousRotarySelector*>(&control)) {
        const auto [lowest, highest] = knob->limitValues();
        // One missing limit is enough to treat the knob as having no scale.
        if (std::isnan(lowest) || std::isnan(highest))
            return "`0`: the knob has no scale, so any turn counts";
        // The width of the range in which the knob counts, in whole numbers: a step of 0.25 rounds
        // to 0, so only the exact value counts, while a step of 5 lets a key at 100 count up to
        // 105.
        const double window = roundHalfUp(knob->valueStep());
        const QString range = QString("a whole number from `%1` to `%2`").arg(lowest).arg(highest);
        return window == 0 ? range + "; a step changes less than 1, so the knob counts only at it"
                           : range + QString("; the knob counts from it to %1 above, the value of "
                                             "one step")
                                         .arg(window);
    }
    if (const auto* positions = dynamic_cast<const MultiPositionSwitch*>(&control))
        return "a frame's number: " + frameNumbers(*positions) +
               springNote(positions->springLoaded());
    // The knob's own table of angles: the lists in the name table only inform, and some are off.
    if (const auto* knob = dynamic_cast<const AngularRotarySelector*>(&control)) {
        // Angles are numbered from 0, unlike frames: three positions give 0, 1 and 2.
        QStringList angles;
        for (int angle = 0; angle < knob->positionCount(); ++angle)
            angles << QString::number(angle);
        return "the number of an angle: " + codes(angles) + springNote(knob->springLoaded());
    }
    // The QNH knob and the STD key act on the readout, but only a press on the readout itself
    // ends an action on it.
    if (const auto* readout = dynamic_cast<const PressureSettingDisplay*>(&control))
        return "its frame's number, once the readout itself is pressed: " + frameNumbers(*readout) +
               "; no press shows QFE, so only a panel command's user-set shows it";
    return "the position it reports";
}

QString settingsOf(const DisplayObject& control) {
    QStringList settings;
    if (showsSystemState(control))
        settings << "`system-set`";
    // Text goes before the flag, so a control that takes both is listed with text only.
    if (takesTextUserSet(control))
        settings << "`user-set` (text)";
    else if (dynamic_cast<const IFlagUserCommand*>(&control))
        settings << "`user-set` (on or off)";
    if (dynamic_cast<const ISystemSound*>(&control))
        settings << "`sound`";
    return settings.join(", ");
}

QString objectColumn(const MappingRow& row) {
    // Empty when both names agree, so the column shows only the differences.
    return row.sceneData.name == row.xmlData.name ? QString() : code(row.sceneData.name);
}

QString variantsOf(const MappingRow& row) {
    return row.xmlData.variant.isEmpty() ? "all" : row.xmlData.variant.join(' ');
}

// Looks the id up by exact, case-sensitive comparison. Null means that no display has this id, and
// callers must test for it, as screensText does to choose between a picture and a note.
const DisplayClass* displayClassOf(const QString& id) {
    for (const DisplayClass& known : displayClasses())
        if (id == QLatin1String(known.id))
            return &known;
    return nullptr;
}

} // namespace a320::reference
