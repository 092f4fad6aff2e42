#pragma once

#include "drill/drill_context.h"
#include "drill/files/drill_files.h"
#include "drill/files/graphic_files.h"

namespace a320 {

class PanelCheck;

/// Reads a drill's files as they arrive and tells the author what the trainer will not do as the
/// files seem to ask: a name that binds to nothing, a value that cannot be met, an element or
/// attribute that the format does not have, a step that can never end. It looks names up in the
/// same tables, and controls up in the same panels, that the runners bind, and changes nothing:
/// the drill plays as it would without it.
///
/// Each finding names the file, the place in it and the name or value at fault.
class DrillCheck {
public:
    explicit DrillCheck(const DrillContext& context);
    ~DrillCheck();
    Q_DISABLE_COPY_MOVE(DrillCheck)

    /// Forgets the findings and the files of the last load.
    void begin();

    void mainDrill(const QString& file, const XmlMainDrill& drill);
    void graphicControl(const QString& file, const XmlGraphicControl& graphics);
    void defaultPhase(const QString& file, const XmlDefaultPhase& phase);
    /// `number` is 1 or 2.
    void parallelDrill(const QString& file, const XmlParallelDrill& drill, int number);
    void parallelGraphicControl(const QString& file, const XmlParallelGraphicControl& graphics,
                                int number);

    /// Since begin(), in the order found.
    const QStringList& findings() const { return findings_; }
    /// Called with each finding as it is found.
    std::function<void(const QString&)> onFinding = [](const QString&) {};

private:
    /// Where a finding is: the file and the element at fault.
    struct Place {
        QString file;
        QString where;
    };

    void report(const Place& place, const QString& text);
    void checkStep(const Place& place, const XmlDrillSteps& step, bool main, bool last);
    /// Flags that count only in one letter case.
    void checkFlags(const Place& place, const XmlDrillSteps& step);
    /// Says whether the key can ever count.
    bool checkKey(const Place& place, const XmlDrillKey& key);
    bool checkMcduKey(const Place& place, const XmlDrillKey& key);
    /// Whether the trainee can open the key's panel during the step. Says so when not.
    bool reachable(const Place& place, const XmlDrillSteps& step, const XmlDrillKey& key);
    bool checkConditionalKey(const Place& place, const XmlDrillKey& key);
    void checkPanelCommand(const Place& place, const XmlDrillElement& command, bool inGraphics);
    void checkGraphicsStep(const Place& place, const XmlDrillGraphicStep& step, bool main);
    void checkScreen(const Place& place, const XmlDrillGraphicScreen& screen, bool defaultPhase);
    void checkScreenElement(const Place& place, const QString& entryKey,
                            const XmlDrillScreenElement& element);
    void checkMcduScreen(const Place& place, const QString& page, const ScreenElements& elements);
    void checkCommandValues(const Place& place, const XmlRecord& command);
    void checkEcamText(const Place& place, const QString& text);
    void checkEcamLines(const Place& place, const XmlDrillGraphicStep& step);
    void checkRecall(const QString& file, const XmlMainDrill& drill);
    void checkMainGraphicsPlaces(const QString& file, const XmlGraphicControl& graphics);
    /// Whether the page names an MCDU page with a list.
    bool pageHasList(const QString& page);
    void checkListKeys(const XmlGraphicControl& graphics);
    /// What is wrong with a panel id and control name, and a hint such as "; did you mean gen1?".
    struct Problem {
        QString text;
        QString hint;
    };
    /// Nothing when they name a control.
    std::optional<Problem> controlProblem(const QString& panelId, const QString& name);

    const DrillContext& context_;
    std::unique_ptr<PanelCheck> panels_;
    QStringList findings_;

    /// What the other files are checked against.
    int mainSteps_ = 0;
    QStringList mainStepIds_;
    bool recallGraphics_ = false;
    /// The parallel drills that <files> names, 1 and 2.
    QList<int> parallelFiles_;
    QStringList animationIds_;
    /// A main drill's key beside a line or a list's row, which the graphics decide.
    struct ListKey {
        Place place;
        QString side;
        QString line;
        bool emptyScratchPad;
        /// The place of the graphics that its step applies.
        int graphics;
    };
    std::vector<ListKey> listKeys_;
    /// Of the step being read, for its keys.
    int stepGraphics_ = -1;
};

} // namespace a320
