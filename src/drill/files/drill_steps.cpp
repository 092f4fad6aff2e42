/*
 * Reads a step's child elements into lists once, at construction, while attributes are looked up
 * on request.
 */
#include "drill/files/drill_steps.h"

namespace a320 {

// "PANEL.name" has parts 0 and 1, so part 2 is absent. An empty action still has an empty part 0.
std::optional<QString> XmlDrillKey::getObject(int part) const {
    const QStringList parts = attribute("action").split('.');
    return part < parts.size() ? std::optional(parts[part]) : std::nullopt;
}

XmlDrillSteps::XmlDrillSteps(const XmlElement& element)
    : XmlRecord(element), drillElements(recordsOf<XmlDrillElement>(element.children("panel"))),
      drillKeys(recordsOf<XmlDrillKey>(element.children("key"))),
      drillHelps(recordsOf<XmlDrillHelp>(element.children("help_box"))),
      drillInfos(recordsOf<XmlDrillInfo>(element.children("info_box"))) {}

// Not a number fails the test for a delay above 0, so no timer starts.
double XmlDrillSteps::getDelay() const {
    const auto delay = parameter("delay");
    return delay ? toNumber(*delay) : notANumber;
}

} // namespace a320
