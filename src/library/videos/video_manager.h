#pragma once

#include "library/videos/video_down_load.h"
#include "library/videos/video_list.h"

namespace a320 {

/// Reads the title of a drill's video from its main file.
class VideoDataParse : private QObject {
public:
    explicit VideoDataParse(HttpClient& http) : http_(http) {}

    /// Passes the title to `getVideo`, if the drill names one. A new call drops the last.
    void loadXml(const QString& address);

    std::function<void(const QString& title)> getVideo;

private:
    HttpClient& http_;
    HttpHandle loader_;
};

/// The video side of the application: the playlist, the local copies, and which of them stands
/// for the drill that is being started.
class VideoManager {
public:
    VideoManager(Platform& platform, NetStatus& netStatus);

    /// Starts following the network. Raises an Error when no service is configured.
    void init();
    void checkNetConn(bool available) { isNetAvailable_ = available; }
    bool isNetAvailable() const { return isNetAvailable_; }

    /// Resolves the video of the drill at that address.
    void loadDrillXML(const QString& address);
    std::optional<QString> getVideo(const QString& title);

    VideoDownLoad videoDownLoad;
    VideoList videoList;

private:
    NetStatus& netStatus_;
    VideoDataParse videoDataParse_;
    bool isNetAvailable_ = false;
};

} // namespace a320
