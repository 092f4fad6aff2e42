/*
 * Hooks the developer's tools into a running Trainer. The constructor attaches the keys, the mode
 * query and the Services panel, but the keys do nothing until initialise names a flight desk. The
 * findings box belongs to one desk, while the object window is made once and moves between desks.
 * Commands from that window come back through cPanelExecuteFunction, which applies them to the
 * trainer's own mapping table.
 */
#include "app/debug/debug_tools.h"

#include "app/debug/debug_services_panel.h"
#include "app/debug/drawings/debug.h"
#include "app/trainer.h"
#include "core/string_utils.h"
#include "panels/overview/flight_deck_panel_set.h"

#include <algorithm>

namespace a320 {
namespace {

constexpr double blinkSeconds = 0.2;
/// Below the run mode's marker.
constexpr QPointF findingsBoxPlace(14, 72);
constexpr int blinks = 8;

// Each call toggles the cross once and schedules the next. With 8 blinks at 0.2 seconds, the cross
// is toggled for the last time and destroyed after about 1.6 seconds.
void blink(DisplayObject& cross, int left) {
    CoreHelper::setDelay(blinkSeconds, cross, [&cross, left] {
        cross.setVisible(!cross.visible());
        if (left > 1)
            blink(cross, left - 1);
        else
            cross.destroyLater();
    });
}

} // namespace

DebugTools::DebugTools(Trainer& trainer) : controls(trainer.panelManager), trainer_(trainer) {
    trainer.stage.on(Keyboard::Down, this, &DebugTools::onKey);
    trainer.controlContext.debugControlsMode = [this] { return controls.debugControlsMode(); };
    // The panel made here keeps a reference to controls, so these tools must outlive it.
    trainer.panelManager.registerPanel(PanelManager::SERVICES, [this] {
        return std::make_unique<DebugServicesPanel>(trainer_.panelContext, controls);
    });
}

void DebugTools::initialise(Sprite& flightDesk) {
    flightDesk_ = &flightDesk;
    // A repeated call for the same desk keeps its box. When a box has been destroyed with its
    // desk, the QPointer is null and a new box is made.
    if (findingsBox_ && findingsBox_->parent() == &flightDesk)
        return;
    findingsBox_ = &flightDesk.addAt<DrillFindingsBox>(findingsBoxPlace, "drillFindings");
    givingWay_ = std::make_unique<GivingWay>(flightDesk, [desk = &flightDesk](QPointF point) {
        return desk->child<FlightDeckPanelSet>("mcFlightDeckPanelSet").hotspotAt(point);
    });
    givingWay_->add(*findingsBox_, &findingsBox_->closeButton());
}

void DebugTools::showDrillFindings(const QStringList& findings) {
    if (!findingsBox_)
        return;
    // Above whatever the desk has shown since.
    findingsBox_->parent()->addChild(*findingsBox_);
    findingsBox_->showFindings(findings);
}

void DebugTools::onKey(const KeyEvent& event) {
    // The pointer is null before initialise and again once the desk is destroyed.
    if (!flightDesk_ || !flightDesk_->shown())
        return;
    if (event.key == Qt::Key_F1)
        analyseStagePoint(*flightDesk_, flightDesk_->pointerPos());
    else if (event.key == Qt::Key_F2)
        analyseControlPanel(*flightDesk_);
}

void DebugTools::analyseStagePoint(Sprite& container, QPointF point) {
    // Logged before the cross is added, so the cross is not among the objects found.
    CoreHelper::showAllObjectsUnderPoint(container, container.toStage(point));
    auto& cross = container.addAt(point, "probeCross");
    drawProbeCross(cross);
    cross.setTakesPointer(false);
    blink(cross, blinks);
}

void DebugTools::analyseControlPanel(Sprite& container) {
    if (!window_) {
        window_ = std::make_unique<ObjectControlPanel>(
            trainer_.nameTables.SCREEN_OBJECT_MAPPING, trainer_.trainerController.doreveType(),
            std::bind_front(&DebugTools::cPanelExecuteFunction, this));
        const DisplayObject& overview = container.child("mcFlightDeckPanelSet");
        // Centres the window on the overview's x and puts its top at the overview's height, within
        // the limits of placeNear. This happens on first use only, so a later opening keeps the
        // place it was dragged to.
        window_->placeNear({overview.x() - window_->width() / 2, overview.height()});
    }
    // Needed at each opening, because the desk may not be the one that held the window before.
    container.addChild(*window_);
    window_->show();
}

void DebugTools::cPanelExecuteFunction(const QString& screenKey, const QString& objectName,
                                       const QString& word, const QString& valueText) {
    MappingEntry* entry = trainer_.nameTables.SCREEN_OBJECT_MAPPING.find(screenKey.toUpper());
    if (!entry)
        return;
    // Where rows share a name, the window works the one added last.
    std::vector<MappingRow>& rows = entry->elements;
    const auto row = std::find_if(rows.rbegin(), rows.rend(), [&](const MappingRow& candidate) {
        return candidate.xmlData.name.compare(objectName, Qt::CaseInsensitive) == 0;
    });
    if (row == rows.rend())
        throw Error("ControllableObjectMapping: cPanelExecuteFunction: cannot find object '" +
                    objectName + "'");
    // The text "40, 1" arrives as the two values "40" and "1". An empty field still gives a list
    // of one empty string.
    KvoTrainerController::initialiseScreenElementData(
        *row, word, StringUtils::removeWhitespace(valueText).split(','));
}

} // namespace a320
