#pragma once

#include "library/service/net_status.h"
#include "library/videos/video_row.h"

namespace a320 {

class VideoDownLoad;

/// The playlist, which maps the titles that drills use to video addresses.
class VideoList : private QObject {
public:
    VideoList(HttpClient& http, NetStatus& netStatus, VideoDownLoad& copies);

    /// Appends the rows of a playlist file. On "IOS" that happens each time the network is
    /// reported available, and local copies of the videos are then prepared.
    void loadXml(const QString& address, const QString& osCode);

    /// The address of the first row with exactly that title.
    std::optional<QString> getVidUrl(const QString& title) const;
    const std::vector<VideoRow>& videoData() const { return videoData_; }

private:
    void VideoListNetConn(bool available);
    void load();

    HttpClient& http_;
    NetStatus& netStatus_;
    VideoDownLoad& copies_;
    QString address_;
    bool keepsCopies_ = false;
    std::vector<VideoRow> videoData_;
};

} // namespace a320
