#pragma once

#include "app/debug/debug_controls.h"
#include "app/debug/drill_findings_box.h"
#include "app/debug/object_control_panel.h"
#include "trainer/giving_way.h"

namespace a320 {

class Trainer;

/// The developer's tools. They exist in the debug run mode only.
///
/// F1 lists what is under the pointer, F2 shows the object window, and the ANN LT switch of the
/// Services panel works the debug-controls mode.
class DebugTools : public QObject {
public:
    explicit DebugTools(Trainer& trainer);

    void initialise(Sprite& flightDesk);

    /// Marks a point of the container with a blinking cross, and logs the objects there.
    static void analyseStagePoint(Sprite& container, QPointF point);
    void analyseControlPanel(Sprite& container);

    /// Applies a display command, with values separated by commas, to an object of the screen
    /// table. An unknown screen does nothing; an unknown object raises an Error.
    void cPanelExecuteFunction(const QString& screenKey, const QString& objectName,
                               const QString& word, const QString& valueText);

    /// Over the flight desk, what the drill check has found in the drill that has just loaded.
    void showDrillFindings(const QStringList& findings);

    DebugControls controls;

private:
    void onKey(const KeyEvent& event);

    Trainer& trainer_;
    QPointer<Sprite> flightDesk_;
    /// One for each flight desk.
    QPointer<DrillFindingsBox> findingsBox_;
    /// Lets the findings box fade from the overview's hotspots that it covers, as the desk's
    /// message boxes do.
    std::unique_ptr<GivingWay> givingWay_;
    /// Made on first use, and kept across flight desks.
    std::unique_ptr<ObjectControlPanel> window_;
};

} // namespace a320
