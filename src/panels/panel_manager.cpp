/*
 * Builds panels on demand from factories kept by id, caches them, and keeps at most one as the
 * current panel. initialise() has to run before openPanel(), which needs the flight desk and the
 * guide. A panel's PANEL_CLOSING comes back to onPanelClosing() and goes out as
 * EVENT_PANEL_CLOSED, whether closePanel() or the panel itself began the closing. Presses on the
 * stage pass through one handler, which also closes the current panel when they land beside it.
 */
#include "panels/panel_manager.h"

#include "core/core_helper.h"
#include "panels/overview/flight_deck_panel_set.h"
#include "panels/overview/hotspots.h"
#include "panels/panel_classes.h"
#include "stage/stage.h"
#include "stage/tweens.h"
#include "trainer/trainer_buttons.h"

namespace a320 {
namespace {

constexpr double infoBoxX = 313;

// The name alone is not enough: the object must also be a direct child of the overview's panel
// set. Null is no hotspot.
bool isHotspot(const DisplayObject* object) {
    return object && (object->name().contains("panel_") || object->name().contains("screen_")) &&
           dynamic_cast<const FlightDeckPanelSet*>(object->parent());
}

void stampShapes(const Panel& panel) {
    for (DisplayObject* part : CoreHelper::getAllDisplayObjectChildren(panel))
        if (auto* shape = dynamic_cast<Shape*>(part))
            shape->setStamped();
}

} // namespace

PanelManager::PanelManager(PanelContext& context) {
    for (const PanelClass& known : panelClasses())
        if (known.make)
            registerPanel(known.id, std::bind_front(known.make, std::ref(context)));
}

// A second registration of an id replaces the first, but a panel already created stays in use.
void PanelManager::registerPanel(const QString& id, Factory factory) {
    factories_[id] = std::move(factory);
}

void PanelManager::initialise(Sprite& flightDesk) {
    theStage_ = &flightDesk;
    flightDesk.stage()->on(Pointer::Down, this, &PanelManager::onMouseDownStage);
    mcGuide_ = &flightDesk.child<Clip>("guideSet");
}

QStringList PanelManager::panelIds() {
    QStringList ids;
    for (const PanelClass& known : panelClasses())
        ids.append(known.id);
    return ids;
}

// Reads the table and not the factories, so it also answers for a panel that is not registered
// yet.
QPointF PanelManager::positionOf(const QString& id) {
    for (const PanelClass& known : panelClasses())
        if (id == QLatin1String(known.id))
            return known.position;
    throw Error("PanelManager: positionOf: unknown panel ID '" + id + "'");
}

bool PanelManager::hasHotspot(const QString& id) {
    return std::ranges::any_of(hotspots, [&](const Hotspot& spot) {
        return spot.opensPanel() && id == QLatin1String(spot.id);
    });
}

// Returns null for an id without a factory. The panel passes from the unique_ptr to the parent
// `panels_`, so the cache holds plain pointers.
Panel* PanelManager::createPanel(const QString& id) {
    const auto factory = factories_.find(id);
    if (factory == factories_.end())
        return nullptr;
    Panel* panel = factory->second().release();
    panel->setParent(&panels_);
    stampShapes(*panel);
    panel->hide();
    panel->setName(id);
    panel->onCreate();
    panel->setPos(positionOf(id));
    // Connected once for each instance, not at each opening, so a cached panel does not report its
    // closing twice.
    panel->on(Panel::PANEL_CLOSING, this, &PanelManager::onPanelClosing);
    return createdPanels_[id] = panel;
}

// The holder owns the copy, and the cache does not know it, so find() and resetAllPanels() pass it
// by. An id without a factory makes at() throw.
Panel& PanelManager::addPicture(Sprite& holder, const QString& id) {
    Panel& picture = *factories_.at(id)().release();
    picture.setParent(&holder);
    picture.setName(id);
    picture.configureControls();
    picture.mountInPicture();
    holder.addChild(picture);
    return picture;
}

Panel& PanelManager::openPanel(const QString& id, bool visible) {
    if (!factories_.contains(id))
        throw Error("PanelManager: openPanel: unknown panel ID '" + id + "'");
    if (!theStage_)
        throw Error("PanelManager: openPanel: there is no flight desk for '" + id + "'");
    mcGuide_->gotoAndStop(id);
    Panel& panel = find(id) ? *find(id) : *createPanel(id);
    // Closing hides the guide, so the guide is shown only after this. If the panel asked for is
    // already open, it is closed here too, then shown again below.
    closePanel();
    theStage_->addChild(panel);
    panel.onShow();
    mcGuide_->show();
    currentDisplayedPanel_ = &panel;
    // Sent once the current panel is set, so that a listener can ask for it. The visibility is
    // settled after the listeners have run.
    dispatch(EVENT_PANEL_OPENING);
    panel.setVisible(visible);
    return panel;
}

void PanelManager::closePanel() {
    if (!currentDisplayedPanel_)
        return;
    // Tells onPanelClosing() that the guide has been dealt with here. The current panel is cleared
    // only after onClose() returns.
    panelClosingSelf_ = false;
    if (mcGuide_)
        mcGuide_->hide();
    currentDisplayedPanel_->onClose();
    currentDisplayedPanel_ = nullptr;
    panelClosingSelf_ = true;
}

void PanelManager::resetAllPanels() {
    for (const auto& [id, panel] : createdPanels_) {
        // A tween still running could move a part away again after onCreate() has put it back.
        Tweens::killTweensWithin(*panel);
        panel->onCreate();
    }
}

void PanelManager::onPanelClosing() {
    if (panelClosingSelf_ && mcGuide_)
        mcGuide_->hide();
    dispatch(EVENT_PANEL_CLOSED);
}

void PanelManager::onMouseDownStage(const PointerEvent& event) {
    const auto* pressed = event.targetAs<DisplayObject>();
    // Worked out afresh at each press, so it goes back to false at the next press elsewhere.
    pressClosedPanel_ = pressed && pressed->name() == "closeBtn";
    if (theStage_) {
        if (event.targetAs<HelpButton>()) {
            DisplayObject& helpBox = theStage_->child("helpBox");
            helpBox.setVisible(!helpBox.visible());
        }
        theStage_->child("infoBox1").setX(infoBoxX);
        theStage_->child("infoBox2").setX(infoBoxX);
    }
    if (currentDisplayedPanel_ && !pressKeepsPanelOpen(event))
        closePanel();
}

// Call this only while a panel is open. Every object under the point is looked at, not just the
// topmost, but only direct children of the panel or of a help button count. The attention getters
// stay open wherever the press lands.
bool PanelManager::pressKeepsPanelOpen(const PointerEvent& event) const {
    if (isHotspot(event.targetAs<DisplayObject>()) ||
        currentDisplayedPanel_->name() == ATTENTION_GETTERS)
        return true;
    const auto keepsOpen = [this](const DisplayObject* object) {
        return object->parent() == currentDisplayedPanel_ ||
               dynamic_cast<const HelpButton*>(object->parent());
    };
    return std::ranges::any_of(event.currentTargetAs<Stage>()->objectsUnderPoint(event.stagePos),
                               keepsOpen);
}

} // namespace a320
