/*
 * Treats an element's attributes as parameters, leaving out the one in first position both from
 * the list and from the lookup by name.
 */
#include "drill/files/xml_record.h"

namespace a320 {

NamedTexts XmlRecord::getParameters() const {
    const auto& attributes = xmlData.attributes();
    NamedTexts parameters;
    // An element without attributes fails the test at once, 1 < 0, and gives an empty list.
    for (std::size_t i = 1; i < attributes.size(); ++i)
        parameters.emplace_back(attributes[i].name, attributes[i].value);
    return parameters;
}

std::optional<QString> XmlRecord::parameter(QAnyStringView name) const {
    const auto& attributes = xmlData.attributes();
    // The empty test must come first, since front() of an empty list is undefined.
    if (attributes.empty() || name == attributes.front().name)
        return std::nullopt;
    return xmlData.findAttribute(name);
}

} // namespace a320
