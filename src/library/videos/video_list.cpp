/*
 * Loads the playlist and looks up video addresses by title. Without copies loadXml() fetches at
 * once; with them it waits for the network monitor, and each report of a connection runs load(),
 * which then passes the rows to VideoDownLoad.
 */
#include "library/videos/video_list.h"

#include "library/videos/video_down_load.h"
#include "platform/log.h"
#include "platform/xml.h"

namespace a320 {

VideoList::VideoList(HttpClient& http, NetStatus& netStatus, VideoDownLoad& copies)
    : http_(http), netStatus_(netStatus), copies_(copies) {}

void VideoList::loadXml(const QString& address, const QString& osCode) {
    address_ = address;
    keepsCopies_ = osCode == "IOS";
    if (!keepsCopies_)
        return load();
    // Set before monitoring starts, so that a report made during the start is not missed.
    netStatus_.checkNetConn = [this](bool available) { VideoListNetConn(available); };
    runHandler([this] { netStatus_.startMonitor(); });
}

void VideoList::VideoListNetConn(bool available) {
    if (available)
        load();
}

void VideoList::load() {
    http_.get(address_, *this, [this](const HttpResponse& response) {
        if (!response.ok())
            return;
        for (const XmlElement& video : XmlElement::parse(response.body).children("VIDEO"))
            videoData_.push_back({video.text(), video.attribute("TITLE")});
        // Passes the whole list, since downLoadStart() replaces its entries and would otherwise
        // lose the earlier rows.
        if (keepsCopies_)
            copies_.downLoadStart(videoData_);
    });
}

std::optional<QString> VideoList::getVidUrl(const QString& title) const {
    const auto row = std::ranges::find(videoData_, title, &VideoRow::videoTitle);
    return row == videoData_.end() ? std::nullopt : std::optional(row->videourl);
}

} // namespace a320
