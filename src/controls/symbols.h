/*
 * Pairs control classes with drawing functions at compile time, so that a panel can create each
 * named look from a ControlContext alone. Behaviour stays in the Kind, and the symbol adds just
 * the drawing. An alias is not a new type: RoundButton1Black and RoundButton2Black are one class,
 * as are AngularRotarySelector2 and RotaryDial1, so overloads or casts cannot tell them apart.
 * Symbols with different drawings are unrelated except through their Kind, which is the type to
 * use for code that serves several looks.
 */
#pragma once

#include "controls/drawings/buttons.h"
#include "controls/drawings/guards.h"
#include "controls/drawings/knobs.h"
#include "controls/drawings/levers.h"
#include "controls/drawings/toggles.h"
#include "controls/fault_light_button.h"
#include "controls/fire_push_button.h"
#include "controls/guards.h"
#include "controls/master_button.h"
#include "controls/panel_readouts.h"
#include "controls/rotary_selector.h"
#include "controls/thrust_lever.h"

namespace a320 {

/// A kind of control with one of the looks that it has in the cockpit.
template <typename Kind, auto draw>
class Symbol : public Kind {
public:
    // The Kind needs a constructor, public or protected, that takes the context and a drawing.
    // SwitchTwoPosition, which chooses its own drawing and takes the context alone, would not
    // compile here.
    explicit Symbol(ControlContext& context) : Kind(context, draw) {}
};

using PushButtonRoundBlack = Symbol<PushButton, drawRoundButton>;
using RoundButton1Black = Symbol<PushButton, drawSmallRoundButton>;
using RoundButton2Black = Symbol<PushButton, drawSmallRoundButton>;
using AllButton = Symbol<PushButton, drawAllKey>;
using RclButton = Symbol<PushButton, drawRclKey>;
using PushButtonMasterTxt2 = MasterCautionWarningButton;

using ButtonGuardRed = Symbol<SwitchGuard, drawRedButtonGuard>;
using PushButtonGuardRed = Symbol<SwitchGuard, drawRedFlapGuard>;

using VerticalThreePositionSwitch1 = Symbol<VerticalThreePositionSwitch, drawBatToggle>;
using VerticalThreePositionSwitch2 = Symbol<VerticalThreePositionSwitch, drawCappedToggle>;
using VerticalThreePositionSwitch3 = Symbol<VerticalThreePositionSwitch, drawLockingToggle>;
using VerticalTwoPositionSwitch1 = Symbol<VerticalTwoPositionSwitch, drawBatToggle>;
using VerticalTwoPositionSwitch2 = Symbol<VerticalTwoPositionSwitch, drawCappedToggle>;
using VerticalTwoPositionSwitch3 = Symbol<VerticalTwoPositionSwitch, drawLockingToggle>;
using HorizontalThreePositionSwitch1 = Symbol<HorizontalThreePositionSwitch, drawSidewaysToggle>;
using LandingLightsSwitch = Symbol<VerticalThreePositionSwitch, drawPaddleToggle>;

using AngularRotarySelector1 = Symbol<AngularRotarySelector, drawSelectorKnob>;
using AngularRotarySelector2 = Symbol<AngularRotarySelector, drawLargeSelectorKnob>;
using RotaryDial1 = Symbol<AngularRotarySelector, drawLargeSelectorKnob>;
using RotaryDial5 = Symbol<AngularRotarySelector, drawSmallSelectorKnob>;
using RotaryDial6 = Symbol<AngularRotarySelector, drawSelectorKnob>;
using RotaryDial9 = Symbol<ContinuousRotarySelector, drawFlutedKnob>;
using IntegralLightDimmer = Symbol<ContinuousRotarySelector, drawDimmerKnob>;
using LandingElevationSelector = Symbol<ContinuousRotarySelector, drawSelectorKnob>;

using ThrustLever1 = Symbol<ThrustLever, drawLeftThrustLever>;
using ThrustLever2 = Symbol<ThrustLever, drawRightThrustLever>;

} // namespace a320
