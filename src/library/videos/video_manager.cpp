/*
 * Finds the address to play for a drill's video. VideoDataParse reads the title from the drill's
 * XML and hands it to getVideo(), which asks VideoDownLoad first and, when online, falls back on
 * the playlist.
 */
#include "library/videos/video_manager.h"

#include "platform/xml.h"

namespace a320 {

void VideoDataParse::loadXml(const QString& address) {
    // Otherwise a late answer for the previous drill could still report its title.
    loader_.cancel();
    loader_ = http_.get(address, *this, [this](const HttpResponse& response) {
        if (!response.ok())
            return;
        const XmlElement video = XmlElement::parse(response.body).child("video").child("video");
        if (const QString title = video.attribute("filename"); !title.isEmpty() && getVideo)
            getVideo(title);
    });
}

VideoManager::VideoManager(Platform& platform, NetStatus& netStatus)
    : videoDownLoad(platform), videoList(platform.http, netStatus, videoDownLoad),
      netStatus_(netStatus), videoDataParse_(platform.http) {}

void VideoManager::init() {
    netStatus_.startMonitor();
    netStatus_.checkNetConn = [this](bool available) { checkNetConn(available); };
}

void VideoManager::loadDrillXML(const QString& address) {
    videoDataParse_.loadXml(address);
    videoDataParse_.getVideo = [this](const QString& title) { getVideo(title); };
}

std::optional<QString> VideoManager::getVideo(const QString& title) {
    // A title found here has already set videoUrl(), which is returned below.
    if (!videoDownLoad.userDefineVideo(isNetAvailable_, title) && isNetAvailable_)
        return videoList.getVidUrl(title);
    return videoDownLoad.videoUrl();
}

} // namespace a320
