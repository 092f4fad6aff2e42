#include "library/service/drill_list.h"

#include "platform/address.h"
#include "platform/xml.h"

namespace a320 {

DrillList DrillList::parse(const QString& reply) {
    const QString text = decodeUriComponent(reply).value_or(QString()).trimmed();
    if (text.isEmpty())
        return {};
    const XmlElement root = XmlElement::parse(text);
    const XmlElement user = root.child("user_data");
    DrillList list{user.child("user_name").text(), user.child("status").text()};
    for (const XmlElement& drill : root.select("drill_list/drill")) {
        list.drills.push_back({{.index = static_cast<int>(list.drills.size()),
                                .id = readDrillId(drill.attribute("id")),
                                .refID = drill.attribute("refID"),
                                .name = drill.attribute("name").trimmed(),
                                .system = drill.attribute("system"),
                                .f_phase = drill.attribute("f_phase")},
                               drill.attribute("cat"),
                               drill.attribute("url")});
    }
    return list;
}

} // namespace a320
