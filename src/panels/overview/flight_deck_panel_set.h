#pragma once

#include "panels/overview/drawings/overview.h"
#include "panels/overview/hotspots.h"
#include "panels/overview/mirror_keeper.h"
#include "panels/panel_manager.h"

namespace a320 {

class DisplayGroupManager;
class EwdSdDisplayGroup;
class FlightDisplayGroup;

/// Names the hotspot under the pointer.
class PanelNameCallout_558 : public Clip {
public:
    PanelNameCallout_558();
    void setText(const QString& text);
};

/// The overview picture of the flight deck, with a hotspot over each panel and pair of screens.
class FlightDeckPanelSet : public Clip {
public:
    /// Also draws the frames of `guide`, which tie each panel to its place in the picture.
    FlightDeckPanelSet(PanelManager& panels, DisplayGroupManager& groups, Clip& guide);

    void openDisplayGroup(const QString& groupId);

    /// While false the panel hotspots are inert; those of the screens always work.
    void setEnabled(bool enabled);
    /// Whether a hotspot that would take a press lies at that point of the stage.
    bool hotspotAt(QPointF stagePoint);

    /// Has the small screens show what these groups' screens show, from now on.
    void mirrorScreens(const FlightDisplayGroup& captain, const FlightDisplayGroup& firstOfficer,
                       const EwdSdDisplayGroup& ecam);

private:
    void armChildren();
    void onHotspotOver(const Event& event);
    void onHotspotOut(const Event& event);
    void onHotspotRelease(const Event& event);
    void onStagePress(const Event& event);
    void onPointerMove();
    void togglePanel(DisplayObject& button, const QString& id);
    void onPanelClosing(const Event& event);
    void clearPanelSelection();
    /// Has each live place follow its panel once the trainer has made it, and its copy before.
    void followLivePanels();

    PanelManager& panels_;
    DisplayGroupManager& groups_;
    PanelNameCallout_558* callout_;
    DisplayObject* selectedPanelButton_ = nullptr;
    DisplayObject* selectedScreen_ = nullptr;
    /// The hotspot on which the press that lasts now began, if it began on one.
    QPointer<DisplayObject> pressedHotspot_;
    std::vector<LivePanel> livePanels_;
    MirrorKeeper mirrors_;
};

} // namespace a320
