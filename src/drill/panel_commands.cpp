/*
 * Carries out a drill's panel commands: one with a control name sets the matching controls, one
 * without opens or closes a panel. Panel rows are bound when a control is first asked for. Binding
 * and USER-SET both open the target panel and close it again, so each notes beforehand which panel
 * has to return. The live keys decide whether a control ends up locked, and `startingStep` decides
 * which panel is restored.
 */
#include "drill/panel_commands.h"

#include "drill/control_access.h"
#include "drill/mcdu_link.h"
#include "mapping/binding.h"
#include "mapping/kvo_trainer_controller.h"
#include "panels/panel_manager.h"

#include <QScopedValueRollback>

namespace a320 {

void PanelCommands::initialiseDrillElements(const std::vector<XmlDrillElement>& commands) {
    for (const XmlDrillElement& command : commands) {
        const QString panelId = command.getPanel().toUpper();
        const QString name = command.getName();
        const NamedTexts parameters = command.getParameters();
        if (!name.isEmpty()) {
            mainDrillElementInitialise(panelId, name, parameters);
        } else if (!parameters.empty()) {
            // Without a control name the command concerns the panel itself, and only the value of
            // its first parameter is used, whatever that parameter is called.
            showOrClosePanel(panelId, parameters.front().second);
        }
    }
}

void PanelCommands::showOrClosePanel(const QString& panelId, const QString& state) {
    const MappingEntry* entry = context_.tables.PANEL_OBJECT_MAPPING.find(panelId);
    if (!entry)
        return;
    // Any value other than `visible` asks for closing, which takes effect only for the panel that
    // the drill itself holds open.
    if (state == u"visible") {
        currentOpenPanal = context_.panels.openPanel(entry->type).name();
    } else if (currentOpenPanal == panelId) {
        // The trainee may have opened another panel over the held one: that one stays.
        if (context_.displayedPanel() == panelId)
            context_.panels.closePanel();
        currentOpenPanal.clear();
        if (lastOpenPanal == panelId)
            lastOpenPanal.clear();
    }
}

std::vector<DisplayObject*>
PanelCommands::mainDrillElementInitialise(const QString& panelId, const QString& name,
                                          const NamedTexts& parameters) {
    if (!context_.tables.PANEL_OBJECT_MAPPING.find(panelId))
        return {};
    // Binding and setting a control close the open panel. The held panel comes back only when a
    // main step starts: amid a step the trainee's panel is what shows, whether a key completes, a
    // parallel step commands or a key is armed late.
    if (startingStep)
        context_.reopenPanel(currentOpenPanal);
    const std::vector<DisplayObject*> controls = controlsNamed(panelId, name);
    for (DisplayObject* control : controls) {
        // What a control shows is the drill's to set; whether a waiting key may be met is not.
        const bool awaited = liveKeys.awaited(*control);
        if (!awaited)
            ControlAccess::lock(*control);
        if (context_.mcdu && panelId == PanelManager::FMGC && !awaited)
            context_.mcdu->disableKeyboard();
        // Parameters apply in document order, and one with an empty value changes nothing.
        // Upper-casing lets `user-set` work as `USER-SET`.
        for (const auto& [command, value] : parameters)
            if (!value.isEmpty())
                mainDrillMethod(panelId, *control, command.toUpper(), value);
    }
    return controls;
}

void PanelCommands::mainDrillMethod(const QString& panelId, DisplayObject& control,
                                    const QString& command, const QString& value) {
    // Stays true for the whole call and returns to its former value on every exit, exceptions
    // included, so a knob turn made here can be told from the trainee's.
    const QScopedValueRollback setting(settingControl_, true);
    if (command == u"SYSTEM-SET" || command == u"SYSTEM-RESPONSE") {
        ControlAccess::setSystemState(control, value);
    } else if (command == u"SOUND") {
        ControlAccess::setSound(control, value);
    } else if (command == u"USER-SET" && ControlAccess::hasUserState(control)) {
        // Has to be read before openPanel changes what is displayed.
        const QString kept = panelToKeep();
        context_.panels.openPanel(panelId);
        ControlAccess::setUserState(control, value);
        // Taking back a confirmation may yield another control, whose lock is then decided afresh
        // from the live keys.
        if (DisplayObject* named = ControlAccess::takeBackConfirmation(control))
            settle(*named);
        context_.panels.closePanel();
        if (!kept.isEmpty())
            context_.panels.openPanel(kept);
    }
}

// Unlike LiveKeys::settle, this also unlocks, so an awaited control is handed back even if it was
// locked before.
void PanelCommands::settle(DisplayObject& control) const {
    if (liveKeys.awaited(control))
        ControlAccess::unlock(control);
    else
        ControlAccess::lock(control);
}

// Several rows may share a name, and each bound one adds its control. A matching row triggers
// binding only while the panel has no bound row at all; after that, rows still unbound are left
// out of the result.
std::vector<DisplayObject*> PanelCommands::controlsNamed(const QString& panelId,
                                                         const QString& name) {
    MappingEntry* entry = context_.tables.PANEL_OBJECT_MAPPING.find(panelId);
    if (!entry)
        return {};
    std::vector<DisplayObject*> controls;
    for (const MappingRow& row : entry->elements) {
        if (row.xmlData.name != name)
            continue;
        // A row that an earlier binding could not serve is not worth closing a panel for.
        if (std::ranges::none_of(entry->elements, &MappingRow::bound))
            initialisePanelObjectData(*entry);
        if (row.bound())
            controls.push_back(row.object());
    }
    return controls;
}

// Empty when no panel is visible, and also throughout the start of a main step, so callers then do
// not restore the trainee's panel.
QString PanelCommands::panelToKeep() const {
    const Panel* shown = context_.panels.getCurrentDisplayedPanel();
    return shown && shown->visible() && !startingStep ? shown->name() : QString();
}

void PanelCommands::initialisePanelObjectData(MappingEntry& entry) {
    const QString kept = panelToKeep();
    const Panel& panel = context_.panels.openPanel(entry.type, false);
    const QString& variant = context_.controller.doreveType();
    // onCreate runs while the panel is still open, after the rows have been bound.
    for (DisplayObject* control : bindChildRows(entry.elements, panel, variant))
        if (auto* managed = dynamic_cast<IManagedDisplayComponent*>(control))
            managed->onCreate();
    context_.panels.closePanel();
    // While a main step starts, `kept` is empty, so the panel the drill holds returns instead. At
    // other times an empty `kept` means that nothing was showing, and nothing is reopened.
    if (!kept.isEmpty())
        context_.panels.openPanel(kept);
    else if (startingStep && !currentOpenPanal.isEmpty())
        context_.panels.openPanel(currentOpenPanal);
}

} // namespace a320
