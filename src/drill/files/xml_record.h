#pragma once

#include "core/core_helper.h"
#include "platform/xml.h"

namespace a320 {

/// A read-only view of one element of a drill file. An absent attribute reads as "".
class XmlRecord {
public:
    explicit XmlRecord(XmlElement element) : xmlData(std::move(element)) {}

    /// The attributes after the first, in document order. The first is never a parameter,
    /// whatever its name.
    NamedTexts getParameters() const;
    /// The same, by name.
    Record parameterRecord() const { return CoreHelper::arrayToObject(getParameters()); }
    std::optional<QString> parameter(QAnyStringView name) const;

    XmlElement xmlData;

protected:
    QString attribute(QAnyStringView name) const { return xmlData.attribute(name); }
};

template <typename T>
std::vector<T> recordsOf(const std::vector<XmlElement>& elements) {
    return std::vector<T>(elements.begin(), elements.end());
}

/// Nothing for an index that the list does not have.
template <typename T>
const T* recordAt(const std::vector<T>& records, int index) {
    return index >= 0 && index < std::ssize(records) ? &records[index] : nullptr;
}

/// One attribute of each record, such as the numbers of a file's steps.
template <typename T>
std::vector<std::optional<QString>> attributeOfEach(const std::vector<T>& records,
                                                    QAnyStringView name) {
    std::vector<std::optional<QString>> values;
    for (const T& record : records)
        values.push_back(record.xmlData.findAttribute(name));
    return values;
}

} // namespace a320
