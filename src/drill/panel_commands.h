#pragma once

#include "drill/drill_context.h"
#include "drill/files/drill_steps.h"
#include "drill/live_keys.h"

namespace a320 {

/// Sets the controls as a drill's `panel` elements say, for every runner, and binds the panel
/// table as it goes.
class PanelCommands {
public:
    explicit PanelCommands(DrillContext& context) : context_(context) {}

    void initialiseDrillElements(const std::vector<XmlDrillElement>& commands);
    /// Applies the parameters to every control of that drill name, and takes from the trainee
    /// those that no live key waits for. Gives those controls.
    std::vector<DisplayObject*> mainDrillElementInitialise(const QString& panelId,
                                                           const QString& name,
                                                           const NamedTexts& parameters);
    /// The controls of a drill name. Their panel is bound first if need be.
    std::vector<DisplayObject*> controlsNamed(const QString& panelId, const QString& name);

    /// A knob reports every turn, also one that a drill makes: that is no action of the trainee.
    bool settingControl() const { return settingControl_; }

    /// The keys of every runner, which decide whether the trainee may work a control.
    LiveKeys liveKeys;

    /// The panel that the drill holds open.
    QString currentOpenPanal;
    /// The panel that was open when the main step began.
    QString lastOpenPanal;
    /// True while a main step starts: its runner then decides at the end which panel shows. At any
    /// other time a binding or a USER-SET, which open a panel unseen, leave the trainee's panel
    /// open, so that a control that has just become operable can be worked at once.
    bool startingStep = false;

private:
    void showOrClosePanel(const QString& panelId, const QString& state);
    void mainDrillMethod(const QString& panelId, DisplayObject& control, const QString& command,
                         const QString& value);
    void initialisePanelObjectData(MappingEntry& entry);
    /// Gives the control to the trainee while a live key waits for it, else takes it back.
    void settle(DisplayObject& control) const;
    /// The panel on screen, which is to come back after the drill has reached into another.
    QString panelToKeep() const;

    DrillContext& context_;
    bool settingControl_ = false;
};

} // namespace a320
