#pragma once

#include "drill/files/drill_steps.h"

namespace a320 {

/// `<element name="FOB" property="text" value="6240"/>`: one display command.
class XmlDrillScreenElement : public XmlRecord {
public:
    using XmlRecord::XmlRecord;

    QString getName() const { return attribute("name"); }
    QString getProperty() const { return attribute("property"); }
};

using ScreenElements = std::vector<XmlDrillScreenElement>;

class XmlDrillGraphicScreen : public XmlRecord {
public:
    explicit XmlDrillGraphicScreen(const XmlElement& element);

    const ScreenElements& getElements() const { return drillScreenElements; }
    QString getName() const { return attribute("name"); }
    /// The MCDU page of a screen of the default phase.
    QString getScreen() const { return attribute("updateScreen"); }
    QString getScreenFrame() const { return attribute("gotoFrame"); }

private:
    ScreenElements drillScreenElements;
};

/// `<graphics>`: what one step shows. It is picked by its place in the file, not by its `step`.
class XmlDrillGraphicStep : public XmlRecord {
public:
    explicit XmlDrillGraphicStep(const XmlElement& element);

    const std::vector<XmlDrillGraphicScreen>& getScreens() const { return drillScreens; }
    const std::vector<XmlDrillElement>& getScreenPanels() const { return drillScreenPanels; }
    QString getStepID() const { return attribute("step"); }
    QString getInopScreen() const { return attribute("inop-screen"); }
    QString getInopWhiteLine() const { return attribute("white-line"); }
    QString getInopEcamSwitchingPanal() const { return attribute("inop-ecam-switching"); }

private:
    std::vector<XmlDrillGraphicScreen> drillScreens;
    std::vector<XmlDrillElement> drillScreenPanels;
};

class XmlDrillComplexAnimation : public XmlRecord {
public:
    using XmlRecord::XmlRecord;

    QString getProperty() const { return attribute("property"); }
};

/// `<animations id="spool_down">`: commands that follow one another on one object.
class XmlDrillComplexAnimationControl : public XmlRecord {
public:
    explicit XmlDrillComplexAnimationControl(const XmlElement& element);

    const auto& getAnimations() const { return drillComplexAnimations; }
    QString getID() const { return attribute("id"); }

private:
    std::vector<XmlDrillComplexAnimation> drillComplexAnimations;
};

class XmlParallelGraphicControl : public XmlRecord {
public:
    explicit XmlParallelGraphicControl(const QByteArray& text);

    auto getGraphicStepIDs() const { return attributeOfEach(graphicDrillSteps, "step"); }

    const std::vector<XmlDrillGraphicStep> graphicDrillSteps;
};

/// Only the main drill's graphic control has animations.
class XmlGraphicControl : public XmlParallelGraphicControl {
public:
    explicit XmlGraphicControl(const QByteArray& text);

    const auto& getComplexAnimations() const { return graphicDrillComplexAnimations; }
    auto getComplexAnimationsIDs() const { return attributeOfEach(getComplexAnimations(), "id"); }
    /// The first group with that id.
    const XmlDrillComplexAnimationControl* animationsWithId(const QString& id) const;

private:
    std::vector<XmlDrillComplexAnimationControl> graphicDrillComplexAnimations;
    QHash<QString, int> animationIndex_;
};

/// The state of the flight deck when the drill begins.
class XmlDefaultPhase : public XmlRecord {
public:
    explicit XmlDefaultPhase(const QByteArray& text);

    const std::vector<XmlDrillGraphicScreen>& getDefaultPhaseScreens() const { return screens_; }
    const std::vector<XmlDrillElement>& getScreenPanels() const { return drillScreenPanels; }
    QString getScreenName() const { return attribute("name"); }

private:
    std::vector<XmlDrillGraphicScreen> screens_;
    std::vector<XmlDrillElement> drillScreenPanels;
};

} // namespace a320
