/*
 * Turns pointer events on the overview picture into opened panels and display groups, and keeps
 * the small live pictures on their sources. A press is noted at the stage and acted on when the
 * same hotspot gets the release, which then goes to togglePanel() or openDisplayGroup(). The two
 * selections are independent: at most one panel hotspot and one screen hotspot stay lit as
 * selected, and the pointer's leaving does not dim them.
 */
#include "panels/overview/flight_deck_panel_set.h"

#include "art/glass.h"
#include "displays/display_group_manager.h"
#include "panels/instruments/clock_panel.h"
#include "stage/hit_test.h"
#include "stage/stage.h"

namespace a320 {
namespace {

constexpr double litScreenAlpha = 0.4;

// Gives the first entry whose chosen field equals the value, and throws if there is none, so names
// and ids can both be looked up here.
const Hotspot& hotspotWith(const char* Hotspot::*field, const QString& value) {
    for (const Hotspot& hotspot : hotspots)
        if (value == QLatin1String(hotspot.*field))
            return hotspot;
    throw Error("FlightDeckPanelSet: no hotspot for '" + value + "'");
}

} // namespace

PanelNameCallout_558::PanelNameCallout_558() {
    // It trails the pointer and must never get between it and a hotspot.
    setTakesPointer(false);
    setChildrenTakePointer(false);
    drawCallout(*this);
}

void PanelNameCallout_558::setText(const QString& text) {
    child<TextField>("txt").setText(text);
    arrangeCallout(*this);
}

FlightDeckPanelSet::FlightDeckPanelSet(PanelManager& panels, DisplayGroupManager& groups,
                                       Clip& guide)
    : panels_(panels), groups_(groups) {
    livePanels_ = drawOverview(*this, guide, panels);
    for (const LivePanel& place : livePanels_) {
        // The mirror records the copy as drawn, before the clock's starts to run, so that it can
        // tell when the picture beneath no longer matches.
        place.mirror->restOn(*place.copy);
        // Until the trainer makes its own, the copy tells the time.
        if (auto* clock = dynamic_cast<ClockPanel*>(place.copy))
            clock->onCreate();
        mirrors_.add(*place.mirror, MirrorKeeper::panelInterval);
    }
    followLivePanels();
    panels_.on(PanelManager::EVENT_PANEL_OPENING, this, &FlightDeckPanelSet::followLivePanels);
    callout_ = &add<PanelNameCallout_558>("mcPanelNameCallout");
    callout_->hide();
    on(Pointer::Out, this, [this] { callout_->hide(); });
    on(Pointer::Move, this, &FlightDeckPanelSet::onPointerMove, Capture);
    on(Staging::Added, this, [this] {
        mirrors_.watch(*stage());
        // On the stage, so that a press outside the picture also replaces the remembered hotspot.
        stage()->on(Pointer::Down, this, &FlightDeckPanelSet::onStagePress);
    });
    armChildren();
}

void FlightDeckPanelSet::mirrorScreens(const FlightDisplayGroup& captain,
                                       const FlightDisplayGroup& firstOfficer,
                                       const EwdSdDisplayGroup& ecam) {
    const auto follow = [this](const char* name, const Sprite& group, const Sprite& holder,
                               const DisplayObject* inopLine = nullptr) {
        auto& mirror = child<ScreenMirror>(name);
        std::vector<const DisplayObject*> layers{&holder};
        if (inopLine)
            layers.push_back(inopLine);
        // The area is in the group's coordinates, so the glass is shifted to where its holder
        // lies.
        mirror.follow(group, layers, glass::screen.translated(holder.pos()));
        mirrors_.add(mirror);
    };
    follow("mirror_CAPT_PFD", captain, captain.pfdHolder);
    follow("mirror_CAPT_ND", captain, captain.ndHolder);
    follow("mirror_FO_PFD", firstOfficer, firstOfficer.pfdHolder);
    follow("mirror_FO_ND", firstOfficer, firstOfficer.ndHolder);
    follow("mirror_EWD", ecam, ecam.ewdHolder, &ecam.inopLineEWD);
    follow("mirror_SD", ecam, ecam.sdHolder, &ecam.inopLineSD);
    // Looks again for windows if the clip is already staged; the keeper skips those that it
    // watches.
    if (stage())
        mirrors_.watch(*stage());
}

void FlightDeckPanelSet::followLivePanels() {
    for (const LivePanel& place : livePanels_) {
        const Panel* live = panels_.find(place.copy->name());
        const Panel& followed = live ? *live : *place.copy;
        // Following anew marks the picture stale, so a mirror already on the right panel is left
        // alone.
        if (place.mirror->group() != &followed)
            place.mirror->follow(followed);
    }
}

void FlightDeckPanelSet::armChildren() {
    for (const Hotspot& hotspot : hotspots) {
        auto& button = child<Sprite>(hotspot.name);
        // This also runs when the panel hotspots are enabled again, and what is selected then must
        // stay lit.
        if (&button != selectedScreen_ && &button != selectedPanelButton_)
            button.setAlpha(0);
        button.setButtonMode(true);
        button.on(Pointer::Over, this, &FlightDeckPanelSet::onHotspotOver);
        button.on(Pointer::Up, this, &FlightDeckPanelSet::onHotspotRelease);
        button.on(Pointer::Out, this, &FlightDeckPanelSet::onHotspotOut);
    }
}

bool FlightDeckPanelSet::hotspotAt(QPointF stagePoint) {
    const auto* target =
        dynamic_cast<const Sprite*>(pointerTargetAt(*this, parent()->fromStage(stagePoint)));
    // Only a direct child in button mode counts, so a disabled panel hotspot gives false, as does
    // the bare picture.
    return target && target->parent() == this && target->buttonMode();
}

void FlightDeckPanelSet::setEnabled(bool enabled) {
    if (enabled) {
        armChildren();
        return;
    }
    for (const Hotspot& hotspot : hotspots) {
        if (hotspot.opensPanel()) {
            auto& button = child<Sprite>(hotspot.name);
            // Takes off the hover and release handlers together; a press is still noted through
            // the stage, but no release acts on it.
            button.off(this);
            button.setButtonMode(false);
        }
    }
}

void FlightDeckPanelSet::onHotspotOver(const Event& event) {
    DisplayObject& button = *event.currentTargetAs<DisplayObject>();
    const Hotspot& hotspot = hotspotWith(&Hotspot::name, button.name());
    button.setAlpha(hotspot.opensPanel() ? 1 : litScreenAlpha);
    callout_->setText(hotspot.callout);
    callout_->show();
    onPointerMove();
}

void FlightDeckPanelSet::onHotspotOut(const Event& event) {
    auto* button = event.currentTargetAs<DisplayObject>();
    if (button != selectedScreen_ && button != selectedPanelButton_)
        button->setAlpha(0);
}

void FlightDeckPanelSet::onPointerMove() {
    // Puts the callout's tip on the pointer: with the pointer at (300, 200), its origin goes to
    // (188, 165). Arranging follows, since the new place may put the label off the stage.
    callout_->setPos(pointerPos() - calloutTip);
    arrangeCallout(*callout_);
}

void FlightDeckPanelSet::onStagePress(const Event& event) {
    // Forgotten first, so a press that begins on no hotspot leaves none for the release to match.
    pressedHotspot_ = nullptr;
    for (auto* pressed = event.targetAs<DisplayObject>(); pressed; pressed = pressed->parent())
        if (pressed->parent() == this && std::ranges::any_of(hotspots, [&](const Hotspot& spot) {
                return pressed->name() == QLatin1String(spot.name);
            }))
            pressedHotspot_ = pressed;
}

void FlightDeckPanelSet::onHotspotRelease(const Event& event) {
    DisplayObject& button = *event.currentTargetAs<DisplayObject>();
    // Only a click counts: a lever dragged to its place, or a press on a box or a page, may well
    // end over the picture, and so may a press on a panel's close button, which acts at once.
    if (std::exchange(pressedHotspot_, nullptr) != &button)
        return;
    const Hotspot& hotspot = hotspotWith(&Hotspot::name, button.name());
    if (hotspot.opensPanel())
        togglePanel(button, hotspot.id);
    else
        openDisplayGroup(hotspot.id);
    if (selectedPanelButton_ || selectedScreen_)
        callout_->hide();
}

void FlightDeckPanelSet::togglePanel(DisplayObject& button, const QString& id) {
    // Kept before clearPanelSelection() empties the member: it tells a second click on the same
    // button, which only closes, from a click on another, which closes and then opens.
    const DisplayObject* previous = selectedPanelButton_;
    if (previous) {
        panels_.closePanel();
        clearPanelSelection();
    }
    if (previous == &button)
        return;
    Panel& panel = panels_.openPanel(id);
    selectedPanelButton_ = &button;
    button.setAlpha(1);
    panel.on(Panel::PANEL_CLOSING, this, &FlightDeckPanelSet::onPanelClosing);
}

void FlightDeckPanelSet::onPanelClosing(const Event& event) {
    // Pairs with the on() in togglePanel(), so a panel opened again does not carry an old
    // listener.
    event.currentTargetAs<Panel>()->off(Panel::PANEL_CLOSING, this);
    clearPanelSelection();
}

void FlightDeckPanelSet::clearPanelSelection() {
    if (selectedPanelButton_)
        std::exchange(selectedPanelButton_, nullptr)->setAlpha(0);
}

void FlightDeckPanelSet::openDisplayGroup(const QString& groupId) {
    DisplayObject& button = child(hotspotWith(&Hotspot::id, groupId).name);
    // A second click does not close the screens as it does a panel: from the first opening on, one
    // group stays selected.
    if (&button == selectedScreen_)
        return;
    if (selectedScreen_) {
        selectedScreen_->setAlpha(0);
        groups_.closeDisplayGroup();
    }
    selectedScreen_ = &button;
    button.setAlpha(litScreenAlpha);
    groups_.openDisplayGroup(groupId);
}

} // namespace a320
