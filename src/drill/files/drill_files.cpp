/*
 * Turns the text of a drill file into records of its steps, recall steps and file names.
 */
#include "drill/files/drill_files.h"

namespace a320 {

// The base parses first, because the steps are selected from its xmlData.
XmlParallelDrill::XmlParallelDrill(const QByteArray& text)
    : XmlRecord(XmlElement::parse(text)),
      drillSteps(recordsOf<XmlDrillSteps>(xmlData.select("steps/drill"))) {}

XmlMainDrill::XmlMainDrill(const QByteArray& text)
    : XmlParallelDrill(text),
      drillRecallSteps(recordsOf<XmlDrillRecallSteps>(xmlData.select("recall/recall"))) {}

// The first match wins; without one the name is empty.
QString XmlMainDrill::fileName(const QString& group, const QString& role) const {
    const auto found = xmlData.select(group + '/' + role);
    return found.empty() ? QString() : found.front().attribute("filename");
}

} // namespace a320
