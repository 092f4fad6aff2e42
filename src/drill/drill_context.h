#pragma once

#include "mapping/name_tables.h"

namespace a320 {

class DisplayManager;
class IMcduLink;
class KvoTrainerController;
class PanelManager;
class SDScreenDisplayManager;

/// The flight deck as the runners reach it.
struct DrillContext {
    NameTables& tables;
    const KvoTrainerController& controller;
    PanelManager& panels;
    DisplayManager& displays;
    SDScreenDisplayManager& sdScreens;

    /// Without one, a drill's MCDU screens and keys are passed over.
    IMcduLink* mcdu = nullptr;
    QPointer<Sprite> flightDesk;

    template <typename T>
    T& deskChild(const QString& name) const {
        if (!flightDesk)
            throw Error("DrillContext: deskChild: there is no flight desk");
        return flightDesk->child<T>(name);
    }

    /// The id of the open panel, seen or not; empty when there is none.
    QString displayedPanel() const;
    /// Opens a panel again after a step has had to close it. The attention getters open only when
    /// the drill says so.
    void reopenPanel(const QString& id) const;
};

} // namespace a320
