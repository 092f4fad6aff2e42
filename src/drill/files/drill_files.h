#pragma once

#include "drill/files/drill_steps.h"

namespace a320 {

/// Where the RCL key leads from the drill's last step.
class XmlDrillRecallSteps : public XmlRecord {
public:
    using XmlRecord::XmlRecord;

    QString getStep() const { return attribute("step"); }
    QString getGraphicControlStep() const { return attribute("graphic_control_step"); }
};

/// A file of steps. Like every file's record, it raises an Error for a text that is not XML.
class XmlParallelDrill : public XmlRecord {
public:
    explicit XmlParallelDrill(const QByteArray& text);

    QString getDrillName() const { return attribute("name"); }
    auto getStepIDs() const { return attributeOfEach(drillSteps, "step"); }

    const std::vector<XmlDrillSteps> drillSteps;
};

/// The entry point of a drill: its steps, and the names of its other files.
class XmlMainDrill : public XmlParallelDrill {
public:
    explicit XmlMainDrill(const QByteArray& text);

    /// The title of a video of the playlist.
    QString getVideoName() const { return fileName("video", "video"); }

    QString getMainGraphicControlUrl() const { return fileFor("main_graphic_control"); }
    QString getDefaultPhaseUrl() const { return fileFor("default_flight_phase"); }
    QString getParallelDrill1Url() const { return fileFor("parallel_drill1"); }
    QString getParallelGraphicControl1Url() const { return fileFor("parallel_graphic_control1"); }
    QString getParallelDrill2Url() const { return fileFor("parallel_drill2"); }
    QString getParallelGraphicControl2Url() const { return fileFor("parallel_graphic_control2"); }
    QString getQuickReferenceHandbookPanelUrl() const { return fileFor("qrh"); }
    QString getEnvironmentalInfoUrl() const { return fileFor("environmental"); }
    QString getDecisionMakingUrl() const { return fileFor("decision_making"); }
    QString getAircraftStateUrl() const { return fileFor("aircraft_state"); }
    QString getFlightPlanUrl() const { return fileFor("flight_plan"); }

    const std::vector<XmlDrillRecallSteps>& getRecallSteps() const { return drillRecallSteps; }

private:
    QString fileFor(const QString& role) const { return fileName("files", role); }
    QString fileName(const QString& group, const QString& role) const;

    std::vector<XmlDrillRecallSteps> drillRecallSteps;
};

} // namespace a320
