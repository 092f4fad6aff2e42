/*
 * Answers what a control can do by testing its class with checked casts, changing nothing. The
 * list of commands follows the casts that the ObjectControl operations make, so a change to either
 * must be matched in the other, or a listed command would be dropped without a sign.
 */
#include "mapping/object_commands.h"

#include "controls/fire_push_button.h"
#include "controls/lever.h"
#include "controls/panel_readouts.h"
#include "controls/rotary_selector.h"
#include "controls/switches.h"
#include "controls/thrust_lever.h"
#include "displays/screen_commands.h"
#include "stage/clip.h"
#include "stage/text_field.h"

#include <cmath>

namespace a320 {
namespace {

// Gives nullopt for a control of another kind, which keeps that case apart from an empty list. The
// labels come from the kind's static table, not from the object.
template <typename Kind>
std::optional<QStringList> detentsOf(const DisplayObject& control) {
    if (!dynamic_cast<const Kind*>(&control))
        return std::nullopt;
    QStringList labels;
    for (const Lever::Detent& detent : Kind::detents)
        labels << detent.label;
    return labels;
}

} // namespace

QStringList objectCommands(const DisplayObject& object) {
    QStringList commands;
    const bool isClip = dynamic_cast<const Clip*>(&object);
    // setGotoFrame tries IGoToFrame first and then Clip, so either is enough, and an object that
    // is both gets the word once.
    if (isClip || dynamic_cast<const IGoToFrame*>(&object))
        commands << "gotoFrame";
    if (isClip)
        commands << "gotoAndPlay"
                 << "play";
    // The `else` keeps addColourText from being listed twice. setAddColourText also tests for a
    // text field first.
    if (dynamic_cast<const TextField*>(&object))
        commands << "text"
                 << "addColourText";
    else if (dynamic_cast<const IColourText*>(&object))
        commands << "addColourText";
    if (dynamic_cast<const IPointerPosition*>(&object))
        commands << "pointerPosition";
    if (dynamic_cast<const IPulsing*>(&object))
        commands << "pulsing";
    if (dynamic_cast<const IPosition*>(&object))
        commands << "position";
    if (dynamic_cast<const ILimitMarks*>(&object))
        commands << "amberPosition"
                 << "redPosition";
    if (dynamic_cast<const IAltiPosition*>(&object))
        commands << "altiPosition";
    return commands;
}

bool showsSystemState(const DisplayObject& control) {
    if (!dynamic_cast<const ISystemCommand*>(&control))
        return false;
    // Tested before the exclusions below, so a fire push-button answers yes whatever else its
    // class derives from.
    if (dynamic_cast<const FirePushButton*>(&control))
        return true;
    return !dynamic_cast<const Lever*>(&control) &&
           !dynamic_cast<const RotarySelector*>(&control) &&
           !dynamic_cast<const MultiPositionSwitch*>(&control) &&
           !dynamic_cast<const FcuPanelDisplay*>(&control) &&
           !dynamic_cast<const PanelDisplayObject*>(&control);
}

bool takesTextUserSet(const DisplayObject& control) {
    if (!dynamic_cast<const ITextUserCommand*>(&control))
        return false;
    // A first limit of NaN marks a knob without a scale. Controls other than continuous knobs need
    // only the interface tested above.
    const auto* knob = dynamic_cast<const ContinuousRotarySelector*>(&control);
    return !knob || !std::isnan(knob->limitValues()[0]);
}

std::optional<QStringList> leverDetents(const DisplayObject& control) {
    // The five lists are all built before the loop starts, and the first that holds a value is
    // returned.
    for (const auto& detents :
         {detentsOf<EngineMasterSwitch>(control), detentsOf<FlapLever>(control),
          detentsOf<GearLever>(control), detentsOf<SpeedBrakeLever>(control),
          detentsOf<ThrustLever>(control)})
        if (detents)
            return detents;
    return std::nullopt;
}

} // namespace a320
