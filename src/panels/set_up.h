#pragma once

#include "core/colours.h"
#include "panels/panel.h"

namespace a320 {

class AngularRotarySelector;
class ContinuousRotarySelector;

/// For a panel whose controls all keep their defaults.
inline void keepDefaultControls(Panel&) {}

/// A panel with no behaviour of its own: a drawing, and perhaps a set-up of its controls.
// The default is a function rather than a null pointer, because the sanitizers' builds do not
// take the address of a function as a constant that can be compared.
template <void (*draw)(Panel&), void (*setUp)(Panel&) = keepDefaultControls>
class ConfiguredPanel : public Panel {
public:
    explicit ConfiguredPanel(PanelContext& context) : Panel(context) { draw(*this); }

    void configureControls() override { setUp(*this); }
};

struct Legend {
    const char* text;
    /// While it is lit.
    Colour colour = Colours::WHITE;
};

namespace legends {
inline constexpr Legend DOTS{".."};
inline constexpr Legend FAULT{"FAULT", Colours::AMBER};
inline constexpr Legend OFF{"OFF", Colours::WHITE};
inline constexpr Legend ON{"ON", Colours::WHITE};
/// For what is in use only for a while.
inline constexpr Legend BLUE_ON{"ON", Colours::CYAN};
} // namespace legends

/// A row of a panel's table of two-light buttons.
struct FaultLight {
    const char* name;
    Legend upper;
    Legend lower;
    const char* guard = nullptr;
    /// A mere light, which cannot be pressed.
    bool indicator = false;
};

void setUpFaultLights(Panel& panel, std::initializer_list<FaultLight> buttons);
inline void setUpIndicator(Panel& panel, const char* name, Legend upper, Legend lower) {
    setUpFaultLights(panel, {{name, upper, lower, nullptr, true}});
}

struct KeyLegend {
    const char* name;
    const char* text;
};

void setUpKeys(Panel& panel, std::initializer_list<KeyLegend> keys);
void linkGuard(Panel& panel, const QString& control, const QString& guard);

/// The angles are in the order in which the knob steps through them.
AngularRotarySelector& setUpSelector(Panel& panel, const QString& name,
                                     const std::vector<double>& angles);
/// A knob that turns between two stops, by default a dimmer's.
ContinuousRotarySelector& setUpDimmer(Panel& panel, const QString& name, double minDegrees = -135,
                                      double maxDegrees = 135);
/// A knob without stops that turns a twelfth at each step.
ContinuousRotarySelector& setUpSpinner(Panel& panel, const QString& name);

} // namespace a320
