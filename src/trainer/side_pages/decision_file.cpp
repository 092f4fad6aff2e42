/*
 * Turns a drill's XML into the lists and texts of the decision page. parse collects one group of
 * elements after another, and the helpers throw an Error with the line of the first element that
 * breaks a rule. The result is returned only at the end, so a caller never receives a half-filled
 * one.
 */
#include "trainer/side_pages/decision_file.h"

#include "platform/log.h"
#include "platform/xml.h"

namespace a320 {
namespace {

[[noreturn]] void fail(const XmlElement& element, const QString& fault) {
    throw Error(QString("line %1: %2").arg(element.line()).arg(fault));
}

std::vector<XmlElement> atMost(int most, const XmlElement& root, const QString& path) {
    auto found = root.select(path);
    // found[most] is the first element too many: with room for 5 toggles and 7 in the file, the
    // error names the sixth.
    if (std::ssize(found) > most)
        fail(found[most],
             QString("the page has no place for more than %1 of '%2'").arg(most).arg(path));
    return found;
}

std::vector<DecisionFile::Entry> readEntries(const std::vector<XmlElement>& elements,
                                             const char* attribute) {
    std::vector<DecisionFile::Entry> entries;
    entries.reserve(elements.size());
    for (const XmlElement& element : elements)
        entries.push_back({element.content(), element.attribute(attribute)});
    return entries;
}

DecisionFile::Assignment readAssignment(const XmlElement& button) {
    const QString selected = button.attribute("selected");
    // The comparison is exact, so "True" and "1" are refused as well.
    if (selected != "true" && selected != "false")
        fail(button, "'selected' must be 'true' or 'false', not '" + selected + "'");
    return {button.content(), selected == "true"};
}

std::vector<DecisionFile::Task> readTasks(const XmlElement& root) {
    const auto captain = atMost(DecisionFile::mostTasks, root, "assign/captain/button");
    const auto firstOfficer = root.select("assign/firstOfficer/button");
    std::vector<DecisionFile::Task> tasks;
    // The captain's buttons set the number of rows. Three of them against four of the first
    // officer's give three tasks; three against two raise an error at the captain's third.
    for (std::size_t row = 0; row < captain.size(); ++row) {
        if (row >= firstOfficer.size())
            fail(captain[row], "the captain's button has no match in 'assign/firstOfficer'");
        tasks.push_back({readAssignment(captain[row]), readAssignment(firstOfficer[row])});
    }
    return tasks;
}

} // namespace

DecisionFile DecisionFile::parse(const QByteArray& file) {
    const XmlElement root = XmlElement::parse(file);
    DecisionFile read;
    read.toggles = readEntries(atMost(mostToggles, root, "specialInstruction/toggle"), "value");
    read.times = readEntries(atMost(mostTimes, root, "time/min"), "time");
    for (const XmlElement& item : root.select("decide/divert/item"))
        read.divertItems << item.content();
    read.continues = root.child("decide").child("continues").text();
    read.goBack = root.child("decide").child("goBack").text();
    read.tasks = readTasks(root);
    return read;
}

} // namespace a320
