#pragma once

#include "drill/files/xml_record.h"

namespace a320 {

/// `<panel element="PANEL.name" user-set="on"/>`: a command to a control, or without a name to
/// the panel itself.
class XmlDrillElement : public XmlRecord {
public:
    using XmlRecord::XmlRecord;

    QString getPanel() const { return attribute("element").section('.', 0, 0); }
    QString getName() const { return attribute("element").section('.', 1, 1); }
};

/// `<key action="PANEL.name"/>`: something that the trainee has to do.
class XmlDrillKey : public XmlRecord {
public:
    using XmlRecord::XmlRecord;

    QString getPanel() const { return getObject(0).value_or(QString()); }
    QString getElement() const { return getObject(1).value_or(QString()); }
    /// A line of one of the MCDU's lists.
    std::optional<QString> getLine() const { return getObject(2); }
    QString getPosition() const { return attribute("position"); }
    QString getSystemResponse() const { return attribute("system-response"); }
    /// An empty text asks for an empty scratchpad; an absent one asks nothing of it.
    std::optional<QString> getScratchPad() const { return xmlData.findAttribute("scratchpad"); }

    QString getConditionalType() const { return attribute("c_type"); }
    QString getConditionalScreen() const { return attribute("screen"); }
    QString getConditionalElement() const { return attribute("element"); }
    QString getConditionalProparty() const { return attribute("proparty"); }
    /// Feet: to be reached from below, or when negative from above.
    QString getConditionalValue() const { return attribute("value"); }

private:
    std::optional<QString> getObject(int part) const;
};

class XmlDrillHelp : public XmlRecord {
public:
    using XmlRecord::XmlRecord;

    QString getHelpSource() const { return attribute("source"); }
    QString getHelpText() const { return attribute("help_text"); }
    QString getHelpNote() const { return attribute("help_note"); }
    bool getHelpStatus() const { return attribute("complete") == u"true"; }
};

class XmlDrillInfo : public XmlRecord {
public:
    using XmlRecord::XmlRecord;

    QString getInfoType() const { return attribute("type"); }
    QString getInfoFrame() const { return attribute("gotoFrame"); }
    QString getInfoText() const { return attribute("text"); }
};

/// A step may name a screen, but no runner acts on it.
class XmlScreen : public XmlRecord {
public:
    using XmlRecord::XmlRecord;

    QString getName() const { return attribute("name"); }
    QString getScreenID() const { return attribute("screenID"); }
};

/// `<drill step="3">`: one step of the main drill or of a parallel drill.
class XmlDrillSteps : public XmlRecord {
public:
    explicit XmlDrillSteps(const XmlElement& element);

    const std::vector<XmlDrillElement>& getElements() const { return drillElements; }
    const std::vector<XmlDrillKey>& getKeys() const { return drillKeys; }
    const std::vector<XmlDrillHelp>& getHelpBox() const { return drillHelps; }
    const std::vector<XmlDrillInfo>& getInfoBox() const { return drillInfos; }
    /// The first help box, or an empty one.
    XmlDrillHelp help() const { return XmlDrillHelp(xmlData.child("help_box")); }
    XmlScreen getScreen() const { return XmlScreen(xmlData.child("screen")); }

    QString getStepID() const { return attribute("step"); }
    int stepNumber() const { return toInt(toNumber(getStepID())); }
    QString getVideoStatus() const { return attribute("video"); }
    QString getVideoDelayStatus() const { return attribute("videoDelay"); }
    bool getFlightDeckEnable() const { return attribute("flightdeck") != u"disable"; }
    /// Seconds; not a number without the attribute.
    double getDelay() const;
    bool getDelayForce() const { return parameter("forced-delay") == u"true"; }
    bool getParallel1Status() const { return parameter("parallel1") == u"true"; }
    bool getParallel2Status() const { return parameter("parallel2") == u"true"; }
    bool getInopEcamSwitching() const { return parameter("inop-ecam-switching") == u"TRUE"; }

private:
    std::vector<XmlDrillElement> drillElements;
    std::vector<XmlDrillKey> drillKeys;
    std::vector<XmlDrillHelp> drillHelps;
    std::vector<XmlDrillInfo> drillInfos;
};

} // namespace a320
