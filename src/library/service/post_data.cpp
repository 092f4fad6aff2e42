/*
 * Asks the service which drills have changed since the stored stamp and passes on their distinct
 * names. The stamp moves only when the holder calls for it, so changes not yet dealt with can be
 * asked for again.
 */
#include "library/service/post_data.h"

#include "platform/xml.h"

namespace a320 {

PostData::PostData(Library& library, QString now) : library_(library), now_(std::move(now)) {
    // The holder sets getUpdatedXML after this; names that arrive before then are dropped.
    getXML();
}

void PostData::getXML() {
    if (const std::optional<QString> since = library_.stores.updateStamp())
        library_.platform.http.send(library_.protocol.updatedDrills(*since), *this,
                                    [this](const HttpResponse& response) { onReply(response); });
}

void PostData::onReply(const HttpResponse& response) const {
    if (!response.ok() || response.body.isEmpty())
        return;
    QSet<QString> names;
    for (const XmlElement& drill :
         XmlElement::parse(response.body).select("xml_download_list/drill"))
        names.insert(drill.attribute("name").trimmed());
    if (getUpdatedXML)
        getUpdatedXML(names);
}

void PostData::advanceStamp() const {
    library_.stores.setUpdateStamp(now_);
}

} // namespace a320
